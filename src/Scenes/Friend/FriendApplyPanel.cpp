/*
 * Fills the panel of friend requests the player has sent. The list is fetched from the server into
 * the base class's data, rows get their profile and cancel handlers, and updateUI writes the count
 * and the texts. Cancelling only opens a dialog here; the row is removed through
 * FriendController's OnCanceledApply.
 */
#include "Scenes/Friend/FriendApplyPanel.h"

#include "Common/Network/Http/Protocol/FriendRequestingListRequest.h"
#include "Common/Network/Http/Protocol/FriendRequestingListResponse.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Friend/FriendActionItems.h"
#include "Scenes/Friend/FriendDialog.h"
#include "Scenes/Friend/FriendListFetch.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Friend {

namespace Protocol = Zavel::Common::Network::Http::Protocol;

void FriendApplyPanel::OnCreate() {
    FriendPanelBase::OnCreate();
    // Kept hidden until updateUI has a count to write.
    requestNumText->Owner().SetActive(false);
}

engine::Task FriendApplyPanel::loadDataFromServer() {
    engine::Ref<FriendApplyPanel> self(this);
    co_await FetchList<Protocol::FriendRequestingListRequest,
                       Protocol::FriendRequestingListResponse>(
        [self](const Protocol::FriendRequestingListResponse& response) {
            // The response may arrive after the panel is gone.
            if (self) {
                // An absent list is stored as an empty one, so rows from an earlier load do not
                // remain.
                self->friendDataList = response.requestingList.value_or(std::vector<FriendData>{});
            }
        });
}

void FriendApplyPanel::setupItem(FriendItemBase& item) {
    engine::Ref<FriendApplyPanel> self(this);
    // The cast is unchecked, so this panel's row template must be a FriendApplyItem.
    static_cast<FriendApplyItem&>(item).SetButtonHandler(
        [self](const FriendData& data) {
            if (self) {
                self->onPressShowProfileButton(data);
            }
        },
        // The row goes when the controller hears of the withdrawal.
        [](const FriendData& data) {
            FriendDialog::CreateCancelApplyDialog(data, nullptr, nullptr, nullptr);
        });
}

void FriendApplyPanel::updateUI() {
    requestNumText->Owner().SetActive(true);
    requestNumText->SetTextFromMessageMasterIdFormat("G_friendList_applypanel_apply_num", count());
    commentText->SetTextFromMessageMasterId("G_friendList_applypanel_application_max_comment");
    // The no-data text is optional in the template; the two texts above are required.
    if (noDataText) {
        noDataText->SetTextFromMessageMasterId("G_friendList_applypanel_nodata");
    }
    showNoData();
}

void FriendApplyPanel::OnCloned(const engine::CloneMap& map) {
    FriendPanelBase::OnCloned(map);
    requestNumText = map.Remap(requestNumText);
}

}  // namespace Zavel::Scenes::Friend
