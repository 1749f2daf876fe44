#pragma once

#include <string>
#include <string_view>

#include "engine/animation/animation_clip.h"
#include "engine/animation/clip_player.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Common::Animation {

// Plays one clip at a time on its object, by clip or by name, without a state machine.
// Drives the engine clip player on the same object (added when missing).
class AnimationPlayer : public engine::Component {
public:
    static constexpr std::string_view DefaultClipName = "Default";

    void Play(engine::ClipPtr animationClip);
    // Throws std::out_of_range "AnimationPlayer clip name not found name=[name]"; the clip
    // that was playing goes on.
    void Play(std::string_view clipName);
    bool IsPlay() const;
    void Stop();
    void Pause();
    float GetTime() const;
    void SetTime(float time);
    float GetTotalTime() const { return animationTimeLength; }
    void AddClip(std::string clipName, engine::ClipPtr clip);
    void InitClipList();
    bool HasClip(std::string_view clipName) const;

    // Template settings, read when the player is created.
    void SetDefaultClip(engine::ClipPtr clip) { defaultClip = std::move(clip); }
    void SetAutoPlay(bool value) { isAutoPlay = value; }

protected:
    void OnCreate() override;
    // A copy drives its own clip player, never the original's.
    void OnCloned(const engine::CloneMap& map) override { clipPlayer = map.Remap(clipPlayer); }

private:
    engine::ClipPlayer& player();

    engine::ClipPtr defaultClip;
    bool isAutoPlay = true;
    engine::Ref<engine::ClipPlayer> clipPlayer;
    float animationTimeLength = 0;
};

}  // namespace Zavel::Common::Animation
