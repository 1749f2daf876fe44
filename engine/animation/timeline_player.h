#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/animation_system.h"
#include "engine/animation/clip_binding.h"
#include "engine/animation/clip_playhead.h"
#include "engine/animation/timeline.h"
#include "engine/core/component.h"

namespace engine {

class SceneObject;

enum class TimelineState { Stopped, Playing, Paused };
enum class TimelineWrap {
    Once,  // stops at its end, holding the last frame of what it showed
    Loop,  // starts again from 0 at its end (once, if it lasts no time)
};

// Plays a timeline on its object's subtree, on scaled time. Disabling the component holds it
// where it is.
class TimelinePlayer : public Component, public Animated {
public:
    TimelinePlayer() = default;
    // The timeline, its wrap and its bindings (remapped into a copied tree), not the play.
    TimelinePlayer(const TimelinePlayer& other);

    // Stops what plays and forgets the bindings set for the previous timeline.
    void SetTimeline(TimelinePtr timeline, TimelineWrap wrap = TimelineWrap::Once);
    const TimelinePtr& GetTimeline() const { return timeline; }
    // Drives the track named `track` on `object` instead of the object at its path. Throws
    // std::invalid_argument for a name the timeline does not have.
    void SetBinding(std::string_view track, SceneObject* object);
    // The object each track drives, in track order (null where there is none).
    std::vector<SceneObject*> Bindings() const;

    // From the start. Throws std::logic_error without a timeline.
    void Play();
    // SetTimeline (unless it is the current one, whose bindings stay), then Play.
    void Play(TimelinePtr timeline, TimelineWrap wrap = TimelineWrap::Once);
    void Pause();
    void Resume();
    void Stop();

    TimelineState State() const { return state; }
    bool IsPlaying() const { return state == TimelineState::Playing; }
    double Time() const { return time; }
    // Jumps within the timeline (clamped); clips and states before that time count as begun,
    // and what was jumped over does not fire.
    void SetTime(double seconds);
    double Duration() const { return timeline ? timeline->Duration() : 0; }

    // Called when the timeline stops: at its end when playing once, or by Stop.
    int AddStoppedListener(std::function<void()> listener);
    void RemoveStoppedListener(int id);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const CloneMap& map) override;

private:
    struct TrackRun {
        Ref<SceneObject> object;
        ClipBinding binding;
        ClipPlayhead playhead;
        bool begun = false;
    };
    void AdvanceAnimation(double deltaTime) override;
    SceneObject* resolve(std::size_t track) const;
    void bindAll();
    void evaluate(double from, double to, bool atEnd);

    TimelinePtr timeline;
    TimelineWrap wrap = TimelineWrap::Once;
    std::vector<std::pair<std::string, Ref<SceneObject>>> explicitBindings;

    TimelineState state = TimelineState::Stopped;
    double time = 0;
    std::vector<TrackRun> runs;
    std::vector<std::pair<int, std::function<void()>>> stoppedListeners;
    int nextListenerId = 1;
    bool registered = false;
};

}  // namespace engine
