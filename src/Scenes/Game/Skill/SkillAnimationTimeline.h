/*
 * Declares the timeline-driven form of a skill animation. The player and the state-machine
 * animations are found once on the template, remapped when it is cloned, and used from then on by
 * the playback overrides.
 */
#pragma once

#include <vector>

#include "Scenes/Game/Animation/StateMachineAnimation.h"
#include "Scenes/Game/Skill/SkillAnimationBase.h"
#include "engine/animation/timeline_player.h"

namespace Zavel::Scenes::Game::Skill {

// A skill animation driven by a timeline, whose tracks may drive state-machine animations.
class SkillAnimationTimeline : public SkillAnimationBase {
public:
    void Init(SkillAnimationOwner* owner, const std::string& imageId,
              const engine::SceneObject* movieAnimationTemplate,
              const SkillMovie::MovieData& movieData) override;
    void InitTemplateProperty() override;
    void playAnimation() override;
    bool IsAnimationPlay() const override;
    // Null until InitTemplateProperty has found or added the player.
    engine::TimelinePlayer* Player() const { return timelinePlayer.Get(); }
    const std::vector<engine::Ref<Animation::StateMachineAnimation>>& StateMachines() const {
        return stateMachineAnimations;
    }

protected:
    void setAnimationActive(bool active) override;
    void pauseAnimation(bool pause) override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Ref<engine::TimelinePlayer> timelinePlayer;
    // Holds no duplicates; the object's own animation comes first, followed by those on the
    // timeline's bound objects in binding order.
    std::vector<engine::Ref<Animation::StateMachineAnimation>> stateMachineAnimations;
};

}  // namespace Zavel::Scenes::Game::Skill
