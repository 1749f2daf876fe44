/*
 * Keeps the current prop setting mode in one scene-wide instance and passes each change to the
 * registered listeners.
 */
#include "Scenes/DeckEdit/Prop/PropSettingModeController.h"

#include "Scenes/DeckEdit/SceneWideInstance.h"

namespace Zavel::Scenes::DeckEdit::Prop {

PropSettingModeController& PropSettingModeController::Instance() {
    return SceneWideInstance<PropSettingModeController>::Get();
}

void PropSettingModeController::Destroy() {
    SceneWideInstance<PropSettingModeController>::Drop();
}

void PropSettingModeController::AddModeListener(IPropSettingModeChangeEventListener* listener) {
    // The pointer is not owned, and one added twice is told twice.
    modeListener.push_back(listener);
}

void PropSettingModeController::ChangeMode(PropSettingMode mode) {
    const PropSettingMode before = CurrentMode;
    // Stored before the loop, so a listener that reads CurrentMode already finds the new mode.
    CurrentMode = mode;
    for (IPropSettingModeChangeEventListener* listener : modeListener) {
        listener->OnPropSettingModeChanged(before, mode);
    }
}

}  // namespace Zavel::Scenes::DeckEdit::Prop
