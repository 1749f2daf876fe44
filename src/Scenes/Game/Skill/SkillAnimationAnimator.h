/*
 * Supplies the motion half of a skill animation, while the base class keeps movies, particles and
 * targets. InitTemplateProperty has to run on the template before it is copied, or the copies have
 * no motion to play.
 */
#pragma once

#include "Scenes/Game/Animation/StateMachineAnimation.h"
#include "Scenes/Game/Skill/SkillAnimationBase.h"

namespace Zavel::Scenes::Game::Skill {

// A skill animation driven by the state-machine animation on its own node.
class SkillAnimationAnimator : public SkillAnimationBase {
public:
    void Init(SkillAnimationOwner* owner, const std::string& imageId,
              const engine::SceneObject* movieAnimationTemplate,
              const SkillMovie::MovieData& movieData) override;
    void InitTemplateProperty() override;
    void playAnimation() override;
    bool IsAnimationPlay() const override;
    Animation::StateMachineAnimation* StateMachine() const { return stateMachineAnimation.Get(); }

protected:
    void setAnimationActive(bool active) override;
    void pauseAnimation(bool pause) override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    // Empty until InitTemplateProperty has run, so StateMachine can return null.
    engine::Ref<Animation::StateMachineAnimation> stateMachineAnimation;
};

}  // namespace Zavel::Scenes::Game::Skill
