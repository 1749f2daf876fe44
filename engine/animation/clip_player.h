#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_system.h"
#include "engine/animation/clip_binding.h"
#include "engine/animation/clip_playhead.h"
#include "engine/core/component.h"

namespace engine {

// Thrown by ClipPlayer::Play for a name it has no clip for.
class ClipNotFoundError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

// Plays one clip at a time on its object, by clip or by name. The current clip's pose is
// written every frame, also while paused or after a one-shot clip has ended, so the object
// holds it. Time moves in the animation phase on scaled time; disabling the component holds
// the clip where it is.
class ClipPlayer : public Component, public Animated {
public:
    static constexpr std::string_view kDefaultClipName = "Default";

    ClipPlayer() = default;
    ClipPlayer(const ClipPlayer& other);  // the clips and the auto-play switch, not the play

    // "Default" sets the default clip; any other name is added to the list, where the first
    // clip of a name is the one that plays.
    void AddClip(std::string name, ClipPtr clip);
    void ClearClips();
    bool HasClip(std::string_view name) const;
    const ClipPtr& DefaultClip() const { return defaultClip; }
    // On (the default): the default clip plays when the player is created; off: the player
    // shows its first frame, paused.
    void SetAutoPlay(bool value) { autoPlay = value; }
    bool AutoPlay() const { return autoPlay; }

    // Starts `clip` from its beginning, replacing the current one. Throws
    // std::invalid_argument for no clip.
    void Play(ClipPtr clip);
    // "Default" plays the default clip. Throws ClipNotFoundError for a name with no clip; the
    // current clip then plays on.
    void Play(std::string_view name);
    void Stop();
    void Pause();

    // Playing and not yet at the end of a one-shot clip (a looping clip plays on): already
    // true in the frame Play is called.
    bool IsPlaying() const;
    // Seconds into the current clip (0 without one).
    double Time() const { return clip ? playhead.Time() : 0; }
    // Jumps within the current clip (clamped; wrapped for a loop). A new pass starts there:
    // events at that time fire, the ones jumped over do not.
    void SetTime(double seconds);
    // The current clip's length (0 without one).
    double Length() const { return clip ? clip->Length() : 0; }
    const ClipPtr& CurrentClip() const { return clip; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void AdvanceAnimation(double deltaTime) override;
    void start(ClipPtr next);
    void reserveFor(const ClipPtr& added);

    ClipPtr defaultClip;
    std::vector<std::pair<std::string, ClipPtr>> clips;
    bool autoPlay = true;

    ClipPtr clip;
    ClipBinding binding;
    ClipPlayhead playhead;
    bool paused = false;
    std::uint64_t playCount = 0;  // moves on with every Play and Stop
    bool registered = false;
    std::vector<const ClipEvent*> passed;
};

}  // namespace engine
