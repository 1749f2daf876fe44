/*
 * Plays the opening clip of a card bar and tells the bar when it ends. Bind hides the buttons,
 * checks the state and connects the clip's end event to the armed callback; Play shows the
 * buttons, starts the clip and arms that callback. Bind must therefore come before Play.
 */
#include "Scenes/Game/UI/SkillCard/CardBarOpening.h"

#include "engine/animation/animation_event_receiver.h"

namespace Zavel::Scenes::Game::UI::SkillCard {

void CardBarOpening::Bind(const PartFinder& finder, std::string stateValue) {
    state = std::move(stateValue);
    object = finder.find("ButtonSkills");
    // No button shows before the opening.
    if (engine::SceneObject* o = object.Get()) {
        o->SetActive(false);
    }
    startAnimator = finder.Part<engine::Animator>("ButtonSkills");
    engine::Animator* player = startAnimator.Get();
    if (!player) {
        return;
    }
    const engine::ControllerPtr& controller = player->Controller();
    if (!controller || controller->Layers().empty() ||
        controller->FindState(0, engine::AnimatorHash(state)) < 0) {
        finder.missing("ButtonSkills (state " + state + ")");
        return;
    }
    auto* receiver = player->Owner().GetComponent<engine::AnimationEventReceiver>();
    if (!receiver) {
        receiver = player->Owner().AddComponent<engine::AnimationEventReceiver>();
    }
    // The handler holds a pointer to this object, so it must stay at the same address for as long
    // as the event can arrive.
    receiver->On("CallbackFirstAnimationEnd", [this](int) { startAnimatorCallback.Fire(); });
}

bool CardBarOpening::Play(std::function<void()> onFinish) {
    engine::SceneObject* o = object.Get();
    engine::Animator* player = startAnimator.Get();
    if (!o || !player) {
        return false;
    }
    o->SetActive(true);
    // Switching the object on does not help under a hidden parent. The callback is then neither
    // stored nor run, so on false the caller has to carry on by itself.
    if (!o->ActiveInHierarchy()) {
        return false;
    }
    player->SetEnabled(true);
    player->Play(state, 0, 0);
    startAnimatorCallback.Set(std::move(onFinish));
    startAnimatorCallback.Arm();
    return true;
}

void CardBarOpening::Stop() {
    if (engine::Animator* player = startAnimator.Get()) {
        player->SetEnabled(false);
    }
}

}  // namespace Zavel::Scenes::Game::UI::SkillCard
