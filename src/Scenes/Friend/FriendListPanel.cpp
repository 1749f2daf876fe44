/*
 * Shows the player's friends in a list mode and an edit mode and sends them stamina. The data
 * comes in either through Initialize or through loadDataFromServer; both fill friendDataList and
 * friendNumMax, which updateUI displays. setupItem connects each row to this panel, and setMode
 * keeps the button, the background and the existing rows in the same mode. Removal is left to
 * FriendDialog, while the stamina request and its answer are handled here.
 */
#include "Scenes/Friend/FriendListPanel.h"

#include <utility>

#include "Common/Network/FriendNetworkMsgManager.h"
#include "Common/Network/Http/Protocol/FriendListRequest.h"
#include "Common/Network/Http/Protocol/FriendListResponse.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Friend/FriendDialog.h"
#include "Scenes/Friend/FriendListFetch.h"
#include "Scenes/Friend/FriendListItem.h"
#include "Scenes/Friend/ResultMsgDialog.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Friend {

namespace Protocol = Zavel::Common::Network::Http::Protocol;
using Zavel::Common::Network::FriendNetworkMsgManager;

void FriendListPanel::OnCreate() {
    FriendPanelBase::OnCreate();
    // Hidden until updateUI finds a list, so no count shows before there is data.
    friendNumText->Owner().SetActive(false);
    engine::Ref<FriendListPanel> self(this);
    modeChangeButton->SetOnClickAction([self] {
        if (self) {
            self->setMode(self->friendListMode == FriendListMode::List ? FriendListMode::Edit
                                                                       : FriendListMode::List);
        }
    });
}

engine::Task FriendListPanel::Initialize(std::vector<FriendData> list, int numMax) {
    // Both values are in place before the base starts, so whatever it builds can use them.
    friendDataList = std::move(list);
    friendNumMax = numMax;
    co_await FriendPanelBase::Initialize();
}

engine::Task FriendListPanel::loadDataFromServer() {
    engine::Ref<FriendListPanel> self(this);
    co_await FetchList<Protocol::FriendListRequest, Protocol::FriendListResponse>(
        [self](const Protocol::FriendListResponse& response) {
            if (self) {
                // An answer without a list is stored as an empty list. That keeps "loaded, no
                // friends" apart from "not loaded yet", which is an unset friendDataList.
                self->friendDataList = response.friendList.value_or(std::vector<FriendData>{});
                self->friendNumMax = response.friendNumMax;
            }
        });
}

void FriendListPanel::setupItem(FriendItemBase& item) {
    // The cast is unchecked: this panel's row template must carry a FriendListItem.
    auto& row = static_cast<FriendListItem&>(item);
    engine::Ref<FriendListPanel> self(this);
    row.SetupListItem(
        [self](const FriendData& data) {
            if (self) {
                self->onPressShowProfileButton(data);
            }
        },
        [self](const FriendData& data) {
            if (self) {
                self->onPressSendStaminaButton(data);
            }
        },
        [](const FriendData& data) {
            // The dialog sends the removal and shows its result by itself, so nothing here needs
            // the panel.
            FriendDialog::CreateRemoveFriendDialog(data, nullptr, nullptr, nullptr);
        });
    // Has to follow SetupListItem, which resets the row to list mode; otherwise a row built during
    // editing would show the wrong buttons.
    row.SetEditMode(friendListMode == FriendListMode::Edit);
}

void FriendListPanel::setMode(FriendListMode mode) {
    friendListMode = mode;
    const bool edit = mode == FriendListMode::Edit;
    // The button shows the mode a press leads to: in edit mode it carries the sprite for going
    // back to the list. An unset sprite leaves the current picture.
    if (auto* image = modeChangeButton->Owner().GetComponent<engine::Image>();
        image && (edit ? toListModeButtonSprite : toEditModeButtonSprite)) {
        image->SetSprite(edit ? toListModeButtonSprite : toEditModeButtonSprite);
    }
    if (bgImage && (edit ? editBGSprite : normalBGSprite)) {
        bgImage->SetSprite(edit ? editBGSprite : normalBGSprite);
    }
    for (const auto& item : friendItemList) {
        if (auto* row = dynamic_cast<FriendListItem*>(item.Get())) {
            row->SetEditMode(edit);
        }
    }
}

// Leaving the panel ends edit mode, so it comes back as a plain list without remove buttons.
void FriendListPanel::OnDisable() {
    FriendPanelBase::OnDisable();
    if (friendListMode == FriendListMode::Edit) {
        setMode(FriendListMode::List);
    }
}

void FriendListPanel::onPressSendStaminaButton(const FriendData& data) {
    engine::Ref<FriendListPanel> self(this);
    FriendDialog::CreateDialog(
        FriendDialogMode::SendStamina, data,
        [self](const FriendData& chosen) {
            // Sent from the OK handler, since CreateDialog sends nothing itself. The panel may be
            // gone when the answer arrives, so self is tested before its rows are used.
            FriendNetworkMsgManager::Instance()->SendSendStaminaRequest(
                chosen.userNo, [self](const Protocol::FriendSendStaminaResponse& response) {
                    const int code = static_cast<int>(response.responseCode);
                    // A failure shows its dialog and stops, so the row keeps its send button.
                    if (code != 0) {
                        ResultMsgDialog::CreateDialogWithResponseCode(code, nullptr, nullptr,
                                                                      nullptr);
                        return;
                    }
                    // Only the row changes: the panel's record keeps what the server sent.
                    for (const auto& item :
                         self ? self->friendItemList : std::vector<engine::Ref<FriendItemBase>>{}) {
                        // The row is looked up by the answer's user number, because rows may have
                        // been rebuilt since the tap. If there is no match, no row changes.
                        if (item && item->UserNo() == response.userNo) {
                            static_cast<FriendListItem&>(*item).SetSendStaminaButton(true);
                            break;
                        }
                    }
                    // The success dialog depends on the answer carrying an item; the sound plays
                    // either way.
                    if (response.presentItemData) {
                        ResultMsgDialog::CreateDialogWithResponseCode(
                            0, "G_friendList_dialog_success_sent_stamina", nullptr, nullptr);
                    }
                    Zavel::Common::Sounds::SoundManager::Instance()->PlaySe(
                        Zavel::Common::Sounds::InBuildSoundCueName::zvl_se_common_tap_003);
                });
        },
        nullptr);
}

void FriendListPanel::updateUI() {
    // Tests for a list, not for its size: an empty list still shows its count.
    friendNumText->Owner().SetActive(friendDataList.has_value());
    friendNumText->SetTextFromMessageMasterIdFormat("G_friendList_friendlistpanel_friend_num",
                                                    count(), friendNumMax);
    commentText->SetTextFromMessageMasterId("G_friendList_friendlistpanel_friend_num_max_comment");
    if (noDataText) {
        noDataText->SetTextFromMessageMasterId("G_friendList_friendlistpanel_nodata");
    }
    showNoData();
}

void FriendListPanel::OnCloned(const engine::CloneMap& map) {
    FriendPanelBase::OnCloned(map);
    friendNumText = map.Remap(friendNumText);
    modeChangeButton = map.Remap(modeChangeButton);
    bgImage = map.Remap(bgImage);
}

}  // namespace Zavel::Scenes::Friend
