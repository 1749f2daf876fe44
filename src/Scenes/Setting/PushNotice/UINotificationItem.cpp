/*
 * Runs an on button and an off button as one switch. Initialize gives both buttons the same tap
 * handler and opposite starting states, and onTapped then keeps them opposite and reports the new
 * state through the stored callback.
 */
#include "Scenes/Setting/PushNotice/UINotificationItem.h"

#include <utility>

#include "Common/UIComponents/UIText/UIText.h"
#include "Common/UIComponents/UIToggleButton/UIToggleButton.h"

namespace Zavel::Scenes::Setting::PushNotice {

using Zavel::Common::UIComponents::UIToggleButton;

void UINotificationItem::Initialize(PushNotificationType notificationType, bool isOn,
                                    std::string_view titleMessageId, OnSwitch switched) {
    type = notificationType;
    onSwitch = std::move(switched);
    titleLabelText->SetTextFromMessageMasterId(titleMessageId);
    // The handler checks this reference first, so a tap that comes after the item is gone does
    // nothing.
    engine::Ref<UINotificationItem> self(this);
    auto tapped = [self](UIToggleButton& button) {
        if (self) {
            self->onTapped(button);
        }
    };
    onButton->Initialize(tapped, isOn, std::nullopt, 0);
    offButton->Initialize(tapped, !isOn, std::nullopt, 1);
}

void UINotificationItem::onTapped(UIToggleButton& tapped) {
    if (!tapped.IsSelected) {
        // The selected half was tapped: it stays selected and nothing changes.
        tapped.ChangeState(true);
        return;
    }
    // With on selected, a tap on off arrives with off already selected: on is deselected and the
    // callback gets false.
    UIToggleButton& other = &tapped == onButton.Get() ? *offButton : *onButton;
    other.ChangeState(false);
    if (onSwitch) {
        onSwitch(type, onButton->IsSelected);
    }
}

void UINotificationItem::SetNotificationObjectInteractable(bool interactable) {
    onButton->SetInteractable(interactable);
    offButton->SetInteractable(interactable);
}

// Only the template references are remapped; type and callback come from Initialize.
void UINotificationItem::OnCloned(const engine::CloneMap& map) {
    titleLabelText = map.Remap(titleLabelText);
    onButton = map.Remap(onButton);
    offButton = map.Remap(offButton);
}

}  // namespace Zavel::Scenes::Setting::PushNotice
