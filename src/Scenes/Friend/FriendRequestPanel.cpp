/*
 * Runs the tab of received requests. A press on a row or on a batch button first opens a
 * confirmation, and only its yes callback sends the reply. Rows leave the panel when the server's
 * answer arrives, never at the press, and the removal redraws the count here and on the tab's
 * badge. The callbacks hold a Ref to the panel and test it before use, since dialogs and requests
 * can outlast the screen.
 */
#include "Scenes/Friend/FriendRequestPanel.h"

#include <utility>

#include "Common/Dialog/SystemDialog.h"
#include "Common/Network/FriendNetworkMsgManager.h"
#include "Common/Network/Http/Protocol/FriendRequestedListRequest.h"
#include "Common/Network/Http/Protocol/FriendRequestedListResponse.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Friend/FriendActionItems.h"
#include "Scenes/Friend/FriendDialog.h"
#include "Scenes/Friend/FriendListFetch.h"
#include "Scenes/Friend/RequestNumBadge.h"
#include "Scenes/Friend/ResultMsgDialog.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Friend {

namespace Protocol = Zavel::Common::Network::Http::Protocol;
using Protocol::Data::FriendResponseCode;
using Zavel::Common::Dialog::SystemDialog;
using Zavel::Common::Network::FriendNetworkMsgManager;

void FriendRequestPanel::OnCreate() {
    FriendPanelBase::OnCreate();
    // There is no count to show yet; updateUI turns the text on once a list exists.
    requestNumText->Owner().SetActive(false);
    engine::Ref<FriendRequestPanel> self(this);
    batchAcceptButton->SetOnClickAction([self] {
        if (self) {
            self->onPressBatch(true);
        }
    });
    batchRefuseButton->SetOnClickAction([self] {
        if (self) {
            self->onPressBatch(false);
        }
    });
}

engine::Task FriendRequestPanel::loadDataFromServer() {
    engine::Ref<FriendRequestPanel> self(this);
    co_await FetchList<Protocol::FriendRequestedListRequest, Protocol::FriendRequestedListResponse>(
        [self](const Protocol::FriendRequestedListResponse& response) {
            if (self) {
                // An answer without a list is stored as an empty list, not as no list, so the
                // panel shows its empty text.
                self->friendDataList = response.requestedList.value_or(std::vector<FriendData>{});
            }
        });
}

void FriendRequestPanel::setupItem(FriendItemBase& item) {
    engine::Ref<FriendRequestPanel> self(this);
    // Makes the handler for either button, so accept and refuse differ only in the flag. The flag
    // chooses the dialog's mode and travels on to replyRequest.
    const auto reply = [self](bool isAccept) {
        return [self, isAccept](const FriendData& data) {
            FriendDialog::CreateDialog(
                isAccept ? FriendDialogMode::Accept : FriendDialogMode::Refuse, data,
                [self, isAccept](const FriendData& chosen) {
                    if (self) {
                        self->replyRequest(chosen.userNo, isAccept);
                    }
                },
                nullptr);
        };
    };
    // The cast is unchecked: it relies on templateFriendItem being a FriendRequestItem, which is
    // the row type the template builder gives this panel.
    static_cast<FriendRequestItem&>(item).SetButtonHandler(
        [self](const FriendData& data) {
            if (self) {
                self->onPressShowProfileButton(data);
            }
        },
        reply(true), reply(false));
}

void FriendRequestPanel::replyRequest(std::int32_t userNo, bool isAccept) {
    engine::Ref<FriendRequestPanel> self(this);
    FriendNetworkMsgManager::Instance()->SendReplyRequest(
        userNo, isAccept, [self, isAccept](const Protocol::FriendReplyResponse& response) {
            const auto code = response.responseCode;
            // The row goes only on these two codes; on others it stays and can be answered again.
            // The result dialog below opens in either case, even when the panel is gone.
            if (self && (code == FriendResponseCode::success ||
                         code == FriendResponseCode::warn_accept_part_of_request)) {
                self->RemoveFriendItem(response.userNo);
            }
            ResultMsgDialog::CreateDialogWithResponseCode(
                static_cast<int>(code),
                isAccept ? "G_friendList_dialog_success_accept"
                         : "G_friendList_dialog_success_refuse",
                nullptr, nullptr);
        });
}

void FriendRequestPanel::onPressBatch(bool isAccept) {
    // With nothing to answer, the press does nothing and no dialog opens.
    if (!friendDataList || friendDataList->empty()) {
        return;
    }
    engine::Ref<FriendRequestPanel> self(this);
    SystemDialog::CreateYesNoDialogFromMessageMasterId(
        isAccept ? "G_friendList_dialog_accept_batch" : "G_friendList_dialog_refuse_batch",
        [self, isAccept] {
            if (!self || !self->friendDataList) {
                return;
            }
            // The numbers are collected at the confirmation, not at the press, so they match the
            // list as it stands when the player says yes.
            std::vector<std::int32_t> userNoList;
            for (const FriendData& data : *self->friendDataList) {
                userNoList.push_back(data.userNo);
            }
            self->replyBatchRequest(std::move(userNoList), isAccept, false);
        },
        nullptr);
}

// Can take two rounds. The first is sent with isIgnoreWarning false; if the server answers that
// friend slots are short, the player is asked, and a yes sends the same numbers again with true. A
// no sends nothing more and leaves the rows as they are.
void FriendRequestPanel::replyBatchRequest(std::vector<std::int32_t> userNoList, bool isAccept,
                                           bool isIgnoreWarning) {
    engine::Ref<FriendRequestPanel> self(this);
    FriendNetworkMsgManager::Instance()->SendReplyBatchRequest(
        userNoList, isAccept, isIgnoreWarning,
        [self, userNoList, isAccept](const Protocol::FriendReplyBatchResponse& response) {
            const auto code = response.responseCode;
            if (code == FriendResponseCode::warn_not_enough_friend_slot) {
                SystemDialog::CreateYesNoDialogFromMessageMasterId(
                    "G_friendList_dialog_warn_not_enough_friend_slot",
                    [self, userNoList, isAccept] {
                        if (self) {
                            self->replyBatchRequest(userNoList, isAccept, true);
                        }
                    },
                    nullptr);
                // The warning is a question and not a result, so neither the removal nor the
                // result dialog may follow it.
                return;
            }
            if (self && (code == FriendResponseCode::success ||
                         code == FriendResponseCode::warn_accept_part_of_request)) {
                // Only the players named in the answer are removed. If five were sent and three
                // come back, two rows stay and the count becomes 2; an answer without a list
                // removes nobody.
                self->RemoveFriendItems(response.userNoList.value_or(std::vector<std::int32_t>{}));
            }
            ResultMsgDialog::CreateDialogWithResponseCode(
                static_cast<int>(code),
                isAccept ? "G_friendList_dialog_success_accept_batch"
                         : "G_friendList_dialog_success_refuse_batch",
                nullptr, nullptr);
        });
}

void FriendRequestPanel::updateUI() {
    requestNumText->Owner().SetActive(friendDataList.has_value());
    requestNumText->SetTextFromMessageMasterIdFormat("G_friendList_requestpanel_request_num_max",
                                                     count());
    // Every removal ends in updateUI, so the badge on the tab follows the list down to 0.
    if (requestNumBadge) {
        requestNumBadge->SetRequestNum(count());
    }
    commentText->SetTextFromMessageMasterId("G_friendList_requestpanel_request_num_max_comment");
    if (noDataText) {
        noDataText->SetTextFromMessageMasterId("G_friendList_requestpanel_nodata");
    }
    showNoData();
}

void FriendRequestPanel::OnCloned(const engine::CloneMap& map) {
    FriendPanelBase::OnCloned(map);
    // The badge lies outside this panel's own object, under the tab button, yet it needs remapping
    // like the rest.
    requestNumBadge = map.Remap(requestNumBadge);
    requestNumText = map.Remap(requestNumText);
    batchAcceptButton = map.Remap(batchAcceptButton);
    batchRefuseButton = map.Remap(batchRefuseButton);
}

}  // namespace Zavel::Scenes::Friend
