/*
 * Fills the panel with recommended players and looks up a player from typed text. Both search
 * buttons lead to onPressSearch, which opens an input dialog; its text goes to search, which sends
 * the request and opens either the apply dialog for the first hit or a not-found message.
 * Callbacks that use the panel hold an engine::Ref and test it before use, so they do nothing once
 * the panel no longer exists.
 */
#include "Scenes/Friend/FriendSearchPanel.h"

#include "Common/Dialog/SystemDialog.h"
#include "Common/Network/FriendNetworkMsgManager.h"
#include "Common/Network/Http/Protocol/FriendRecommendedUserListRequest.h"
#include "Common/Network/Http/Protocol/FriendRecommendedUserListResponse.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Dialog/TextInputDialog.h"
#include "Scenes/Friend/FriendActionItems.h"
#include "Scenes/Friend/FriendDialog.h"
#include "Scenes/Friend/FriendListFetch.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Friend {

namespace Protocol = Zavel::Common::Network::Http::Protocol;
using Protocol::Data::FriendResponseCode;
using Zavel::Common::Network::FriendNetworkMsgManager;
using Zavel::Scenes::Common::Dialog::TextInputDialog;

void FriendSearchPanel::OnCreate() {
    FriendPanelBase::OnCreate();
    engine::Ref<FriendSearchPanel> self(this);
    playerIdSearchButton->SetOnClickAction([self] {
        if (self) {
            self->onPressSearch(UserSearchType::player_id);
        }
    });
    nameSearchButton->SetOnClickAction([self] {
        if (self) {
            self->onPressSearch(UserSearchType::name);
        }
    });
}

engine::Task FriendSearchPanel::loadDataFromServer() {
    engine::Ref<FriendSearchPanel> self(this);
    co_await FetchList<Protocol::FriendRecommendedUserListRequest,
                       Protocol::FriendRecommendedUserListResponse>(
        [self](const Protocol::FriendRecommendedUserListResponse& response) {
            if (self) {
                // An answer without a list empties friendDataList, so rows from an earlier load do
                // not linger.
                self->friendDataList = response.userList.value_or(std::vector<FriendData>{});
            }
        });
}

void FriendSearchPanel::setupItem(FriendItemBase& item) {
    engine::Ref<FriendSearchPanel> self(this);
    // The cast is unchecked: the rows given to this panel must be FriendSearchItem objects.
    static_cast<FriendSearchItem&>(item).SetButtonHandler(
        [self](const FriendData& data) {
            if (self) {
                self->onPressShowProfileButton(data);
            }
        },
        // The row goes when the controller hears of the application.
        [](const FriendData& data) {
            FriendDialog::CreateApplyFriendDialog(data, nullptr, nullptr, nullptr);
        });
}

void FriendSearchPanel::onPressSearch(UserSearchType type) {
    engine::Ref<FriendSearchPanel> self(this);
    const bool byId = type == UserSearchType::player_id;
    // The kind picks the prompt and the length limit, both limits being 10 now; it is not passed
    // on to search.
    textInputDialog = TextInputDialog::CreateFromMessageMasterId(
        std::nullopt,
        byId ? "G_friendList_dialog_search_playerid" : "G_friendList_dialog_search_name", "",
        byId ? PlayerIdLenMax : NameLenMax,
        [self](const std::string& text) {
            if (!self) {
                return;
            }
            // Both kinds send the text as the player id: the server looks at ids and names.
            if (!text.empty()) {
                // Empty text sends no request, but the dialog still closes below.
                self->search(text);
            }
            if (self->textInputDialog) {
                // Destroying the owner takes away the whole dialog object, not just this
                // component. The ref is needed to reach the owner, so it is cleared afterwards.
                engine::SceneObject::Destroy(&self->textInputDialog->Owner());
            }
            self->textInputDialog = nullptr;
        },
        nullptr);
}

void FriendSearchPanel::search(const std::string& text) {
    // The callback captures nothing, so the result dialog opens even if the panel went away while
    // the request was under way.
    FriendNetworkMsgManager::Instance()->SendSearchRequest(
        text, [](const Protocol::FriendSearchResponse& response) {
            // The list must be both present and non-empty before front() may be called; a success
            // code with no players counts as not found.
            if (response.responseCode == FriendResponseCode::success && response.userList &&
                !response.userList->empty()) {
                FriendDialog::CreateApplyFriendDialog(response.userList->front(), nullptr, nullptr,
                                                      nullptr);
                return;
            }
            Zavel::Common::Dialog::SystemDialog::CreateOkDialogFromMessageMasterId(
                "G_friendList_dialog_err_search_not_found", nullptr);
        });
}

void FriendSearchPanel::updateUI() {
    commentText->SetTextFromMessageMasterId("G_friendList_searchpanel_comment");
    if (noDataText) {
        noDataText->Owner().SetActive(false);
    }
}

// Points the copy's button refs at the copy's own buttons, after the base class has handled its
// fields.
void FriendSearchPanel::OnCloned(const engine::CloneMap& map) {
    FriendPanelBase::OnCloned(map);
    playerIdSearchButton = map.Remap(playerIdSearchButton);
    nameSearchButton = map.Remap(nameSearchButton);
}

}  // namespace Zavel::Scenes::Friend
