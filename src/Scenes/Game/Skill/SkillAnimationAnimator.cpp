/*
 * Connects the common skill animation to a state-machine component that does the actual motion.
 * InitTemplateProperty finds or adds that component on the template, OnCloned points a copy at its
 * own one, and Init then gives it the authored drawing order. Every later call passes through the
 * same reference and does nothing while it is empty.
 */
#include "Scenes/Game/Skill/SkillAnimationAnimator.h"

#include "Scenes/Game/Animation/StateMachineAnimation.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Game::Skill {

void SkillAnimationAnimator::Init(SkillAnimationOwner* owner, const std::string& imageId,
                                  const engine::SceneObject* movieAnimationTemplate,
                                  const SkillMovie::MovieData& movieData) {
    SkillAnimationBase::Init(owner, imageId, movieAnimationTemplate, movieData);
    if (auto* animation = stateMachineAnimation.Get()) {
        animation->SetSortingOrder(BaseOrder());
    }
}

void SkillAnimationAnimator::InitTemplateProperty() {
    SkillAnimationBase::InitTemplateProperty();
    auto* animation = Owner().GetComponent<Animation::StateMachineAnimation>();
    // Added only when the node has none, so a repeated call does not stack a second one.
    if (!animation) {
        animation = Owner().AddComponent<Animation::StateMachineAnimation>();
    }
    animation->InitTemplateProperty();
    stateMachineAnimation = animation;
    SetTargets(FindSkillTargets(Owner(), true));
}

void SkillAnimationAnimator::setAnimationActive(bool active) {
    if (auto* animation = stateMachineAnimation.Get()) {
        animation->SetActive(active);
    }
}

void SkillAnimationAnimator::playAnimation() {
    if (auto* animation = stateMachineAnimation.Get()) {
        // Stop switches the component off through setAnimationActive, so a replay has to switch it
        // on again before it resets.
        animation->SetActive(true);
        animation->ResetAnimation();
    }
}

void SkillAnimationAnimator::pauseAnimation(bool pause) {
    if (auto* animation = stateMachineAnimation.Get()) {
        animation->Pause(pause);
    }
}

bool SkillAnimationAnimator::IsAnimationPlay() const {
    const auto* animation = stateMachineAnimation.Get();
    return animation && animation->IsMove();
}

void SkillAnimationAnimator::OnCloned(const engine::CloneMap& map) {
    SkillAnimationBase::OnCloned(map);
    // The copied reference still names the source's component; left so, a copy would play and
    // pause the template.
    stateMachineAnimation = map.Remap(stateMachineAnimation);
}

}  // namespace Zavel::Scenes::Game::Skill
