/*
 * Drives the animator on the same object and leaves the renderers to the sorting base class. The
 * animator is recorded on the template and remapped for each copy, with Init as the fallback;
 * calls made without one do nothing to it, and queries answer false. The state queries read layer
 * 0 alone, so other layers do not count.
 */
#include "Scenes/Game/Animation/StateMachineAnimation.h"

#include "engine/animation/animator_hash.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Game::Animation {

void StateMachineAnimation::InitTemplateProperty() {
    GameSortingObjectBase::InitTemplateProperty();
    animator = Owner().GetComponent<engine::Animator>();
}

void StateMachineAnimation::Init() {
    if (!animator) {
        animator = Owner().GetComponent<engine::Animator>();
    }
}

void StateMachineAnimation::Pause(bool pause) {
    if (engine::Animator* a = animator.Get()) {
        // A disabled animator makes the base IsMove answer false, so a paused animation reads as
        // not moving. Resuming also undoes an earlier SetEnable(false) on the animator.
        a->SetEnabled(!pause);
    }
}

void StateMachineAnimation::SetParent(engine::SceneObject* parent) {
    Owner().SetParent(parent, false);
}

void StateMachineAnimation::SetActive(bool active) {
    Owner().SetActive(active);
}

void StateMachineAnimation::Play(std::int32_t stateNameHash) {
    if (engine::Animator* a = animator.Get()) {
        a->Play(stateNameHash);
    }
}

void StateMachineAnimation::ResetAnimation() {
    if (engine::Animator* a = animator.Get(); a && a->LayerCount() > 0) {
        // Playing the current state again on layer 0 from time 0 rewinds it without changing
        // state.
        a->Play(a->CurrentState(0).fullPathHash, 0, 0);
    }
}

bool StateMachineAnimation::IsMove() const {
    const engine::Animator* a = animator.Get();
    if (!a || !a->IsActiveAndEnabled() || a->LayerCount() == 0) {
        return false;
    }
    // Time runs from 0 at the state's start to 1 at its end: 0.4 is moving, 1 is not.
    return a->CurrentState(0).normalizedTime < 1;
}

void StateMachineAnimation::SetEnable(bool set) {
    if (engine::Animator* a = animator.Get()) {
        a->SetEnabled(set);
    }
    SetRendererEnable(set);
}

void StateMachineAnimation::SetTrigger(std::string_view name) {
    if (engine::Animator* a = animator.Get()) {
        a->SetTrigger(name);
    }
}

void StateMachineAnimation::SetInteger(std::string_view name, int value) {
    if (engine::Animator* a = animator.Get()) {
        a->SetInteger(name, value);
    }
}

std::int32_t StateMachineAnimation::GetStateNameHash(std::string_view stateName) {
    return engine::AnimatorHash(stateName);
}

bool StateMachineAnimation::IsStateCheck(std::int32_t stateHash) const {
    const engine::Animator* a = animator.Get();
    // The match is on the full path, so the hash has to come from a name such as "Base
    // Layer.Start"; one made from "Start" alone is a different value.
    return a && a->LayerCount() > 0 && a->CurrentState(0).fullPathHash == stateHash;
}

void StateMachineAnimation::OnCloned(const engine::CloneMap& map) {
    GameSortingObjectBase::OnCloned(map);
    animator = map.Remap(animator);
}

}  // namespace Zavel::Scenes::Game::Animation
