/*
 * Shows the alert screen and plays its default clip when the alert goes from off to on, and stops
 * the clip on the way back.
 */
#include "Scenes/Game/UI/UIBigBlockAlert.h"

namespace Zavel::Scenes::Game::UI {

void UIBigBlockAlert::init(const GameParam&) {
    baseObject->SetActive(false);
    animation = part<engine::ClipPlayer>("AlertScreen");
    if (engine::ClipPlayer* player = animation.Get(); player && !player->DefaultClip()) {
        noteMissing("AlertScreen (its clip)");
    }
}

void UIBigBlockAlert::SetEnable(bool enable) {
    // A widget with a missing part is switched off by UIBase::Init, so past this test the object
    // and the clip player were found.
    if (!IsEnableUI()) {
        return;
    }
    engine::SceneObject& object = *baseObject.Get();
    // Read before SetActive, since only a change of state may start or stop the clip.
    const bool wasShown = object.ActiveSelf();
    object.SetActive(enable);
    if (!wasShown && enable) {
        animation->Play(animation->DefaultClip());
    } else if (wasShown && !enable) {
        animation->Stop();
    }
}

// Resuming does not replay the clip: the alert stays shown, still, until it turns on again.
void UIBigBlockAlert::SetPause(bool value) {
    UIBase::SetPause(value);
    if (value && IsEnableUI() && animation->IsPlaying()) {
        animation->Stop();
    }
}

void UIBigBlockAlert::SetAfter(bool value) {
    UIBase::SetAfter(value);
    SetEnable(false);
}

}  // namespace Zavel::Scenes::Game::UI
