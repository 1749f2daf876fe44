/*
 * Runs the relation button as a small state machine over status. A tap opens the dialog that fits
 * the current status, and the dialog's answer goes to changeStatus, which stores the new status,
 * tells the owner and swaps the sprite. The moves are none to requested, requested to none and
 * friend_ to none. Init has to run first, as it supplies the player's data and the click action.
 */
#include "Scenes/OtherProfile/UIRelationButton.h"

#include <utility>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/Friend/FriendDialog.h"
#include "engine/core/clone_map.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::OtherProfile {

using Zavel::Scenes::Friend::FriendDialog;

// The starting status only sets the face; the callback is kept for later changes and may be empty.
void UIRelationButton::Init(const FriendData& data, FriendStatus friendStatus,
                            std::function<void(FriendStatus)> callback) {
    friendData = data;
    status = friendStatus;
    updateFriendStatusCallback = std::move(callback);
    engine::Ref<UIRelationButton> self(this);
    if (relationshipChangeButton) {
        relationshipChangeButton->SetOnClickAction([self] {
            if (self) {
                self->onClick();
            }
        });
    }
    updateFace();
}

void UIRelationButton::onClick() {
    if (isDialogOpen) {
        return;
    }
    // Set before the dialog is asked for, so that the next tap already finds it. Both OK and
    // cancel clear it.
    isDialogOpen = true;
    engine::Ref<UIRelationButton> self(this);
    // OK only frees the button for taps. The status waits for the dialog's last callback, because
    // pressing OK does not yet mean that the change went through.
    auto onOk = [self](const FriendData&) {
        if (self) {
            self->isDialogOpen = false;
        }
    };
    auto onCancel = [self] {
        if (self) {
            self->isDialogOpen = false;
        }
    };
    // The dialog's answer may come after the popup has closed: a gone button takes nothing.
    auto becomeNone = [self](auto&&) {
        if (self) {
            self->changeStatus(FriendStatus::none);
        }
    };
    // Withdrawing an application and ending a friendship share becomeNone, since both lead back to
    // none; its generic parameter takes whatever either dialog passes and ignores it.
    switch (status) {
        case FriendStatus::none:
            FriendDialog::CreateApplyFriendDialog(
                friendData, onOk, onCancel, [self](const FriendData&) {
                    if (self) {
                        self->changeStatus(FriendStatus::requested);
                    }
                });
            break;
        case FriendStatus::requested:
            FriendDialog::CreateCancelApplyDialog(friendData, onOk, onCancel, becomeNone);
            break;
        case FriendStatus::friend_:
            FriendDialog::CreateRemoveFriendDialog(friendData, onOk, onCancel, becomeNone);
            break;
    }
}

// The status is stored before the callback runs, so an owner that reads Status() from there gets
// the new value.
void UIRelationButton::changeStatus(FriendStatus newStatus) {
    status = newStatus;
    if (updateFriendStatusCallback) {
        updateFriendStatusCallback(status);
    }
    updateFace();
}

void UIRelationButton::updateFace() {
    // Without an image there is no face to change, but taps and status changes still work.
    if (!relationshipChangeButtonSprite) {
        return;
    }
    switch (status) {
        case FriendStatus::none:
            relationshipChangeButtonSprite->SetSprite(friendRequestSprite);
            break;
        case FriendStatus::requested:
            relationshipChangeButtonSprite->SetSprite(friendRequestCancelSprite);
            break;
        case FriendStatus::friend_:
            relationshipChangeButtonSprite->SetSprite(friendReleaseSprite);
            break;
    }
}

// Only the button and the image are parts of the cloned tree. The three sprites are not scene
// objects and need no remapping.
void UIRelationButton::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    relationshipChangeButton = map.Remap(relationshipChangeButton);
    relationshipChangeButtonSprite = map.Remap(relationshipChangeButtonSprite);
}

}  // namespace Zavel::Scenes::OtherProfile
