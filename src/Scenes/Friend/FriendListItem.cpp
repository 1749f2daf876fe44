/*
 * Adds the stamina and remove buttons to a friend's row; two flags, edit mode and stamina sent,
 * decide what shows, and each setter ends in redrawButtons.
 */
#include "Scenes/Friend/FriendListItem.h"

#include <utility>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Friend {

void FriendListItem::SetupListItem(Handler onProfile, Handler onSend, Handler onRemove) {
    wire(profileButton, std::move(onProfile));
    wire(sendButton, std::move(onSend));
    wire(removeButton, std::move(onRemove));
    // Wiring puts the row back in list mode, so a panel in edit mode has to call SetEditMode
    // afterwards.
    isEditMode = false;
    redrawButtons();
}

void FriendListItem::SetEditMode(bool value) {
    isEditMode = value;
    redrawButtons();
}

void FriendListItem::SetSendStaminaButton(bool value) {
    isSentStamina = value;
    redrawButtons();
}

void FriendListItem::initializeItem(const FriendData& data, Zavel::Common::Utility::LoadChecker*) {
    isSentStamina = data.isSentStamina;
    redrawButtons();
}

// Exactly one of the three is active: remove in edit mode, otherwise the sent mark or the send
// button.
void FriendListItem::redrawButtons() {
    sendButton->Owner().SetActive(!isEditMode && !isSentStamina);
    sentButton->Owner().SetActive(!isEditMode && isSentStamina);
    removeButton->Owner().SetActive(isEditMode);
    bgImage->SetEnabled(isEditMode);
}

void FriendListItem::OnCloned(const engine::CloneMap& map) {
    FriendItemBase::OnCloned(map);
    sendButton = map.Remap(sendButton);
    sentButton = map.Remap(sentButton);
    removeButton = map.Remap(removeButton);
    bgImage = map.Remap(bgImage);
}

}  // namespace Zavel::Scenes::Friend
