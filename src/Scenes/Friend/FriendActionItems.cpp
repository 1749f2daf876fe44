/*
 * Connects the buttons of three kinds of friend row to handlers supplied by the panel that shows
 * them. A row is cloned first, which points its button Refs at its own buttons, and given its
 * handlers afterwards; in the other order the handlers would land on the template's buttons.
 */
#include "Scenes/Friend/FriendActionItems.h"

#include <utility>

#include "Common/UIComponents/UIButton/UIButton.h"

namespace Zavel::Scenes::Friend {

void FriendRequestItem::SetButtonHandler(Handler onProfile, Handler onAccept, Handler onRefuse) {
    wire(profileButton, std::move(onProfile));
    wire(acceptButton, std::move(onAccept));
    wire(refuseButton, std::move(onRefuse));
}

void FriendRequestItem::OnCloned(const engine::CloneMap& map) {
    // The inherited profile button is not remapped here, so the base call must stay.
    FriendItemBase::OnCloned(map);
    acceptButton = map.Remap(acceptButton);
    refuseButton = map.Remap(refuseButton);
}

void FriendApplyItem::SetButtonHandler(Handler onProfile, Handler onCancel) {
    wire(profileButton, std::move(onProfile));
    wire(cancelButton, std::move(onCancel));
}

void FriendApplyItem::OnCloned(const engine::CloneMap& map) {
    FriendItemBase::OnCloned(map);
    cancelButton = map.Remap(cancelButton);
}

void FriendSearchItem::SetButtonHandler(Handler onProfile, Handler onApply) {
    wire(profileButton, std::move(onProfile));
    wire(applyButton, std::move(onApply));
}

void FriendSearchItem::OnCloned(const engine::CloneMap& map) {
    FriendItemBase::OnCloned(map);
    applyButton = map.Remap(applyButton);
}

}  // namespace Zavel::Scenes::Friend
