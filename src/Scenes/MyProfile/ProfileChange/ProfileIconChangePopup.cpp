/*
 * Requests the player's icon list, turns the answer into models and sends a newly chosen icon to
 * the server. Open passes the list's answer to Show, which loads the popup template, adds one
 * model per distinct icon id and calls setUp to draw the list. After that the base popup drives:
 * it asks filterCharaId about entries while drawing and calls sendChange when the player confirms
 * a different choice.
 */
#include "Scenes/MyProfile/ProfileChange/ProfileIconChangePopup.h"

#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/ProfileProfileIconChangeRequest.h"
#include "Common/Network/Http/Protocol/ProfileProfileIconChangeResponse.h"
#include "Common/Network/Http/Protocol/ProfileProfileIconList.h"
#include "Scenes/Common/Dialog/DialogAssets.h"

namespace Zavel::Scenes::MyProfile::ProfileChange {

namespace {

namespace IconProtocol = Zavel::Common::Network::Http::Protocol;

}  // namespace

void ProfileIconChangePopup::Open(const std::string& selectedProfileIconId,
                                  ResultCallback resultCallback, std::function<void()> notOpened) {
    Zavel::Common::Network::Http::RequestOption option;
    // Copied, not moved, because the answer handler also needs notOpened, for a template that
    // fails to load.
    option.ErrorCallback = notOpened;
    Zavel::Common::Network::Http::HttpManager::SendRequest<IconProtocol::ProfileProfileIconList,
                                                           IconResponse>(
        {},
        [selectedProfileIconId, resultCallback, notOpened](const IconResponse& response) {
            Show(response, selectedProfileIconId, resultCallback, notOpened);
        },
        std::move(option));
}

void ProfileIconChangePopup::Show(const IconResponse& response,
                                  const std::string& selectedProfileIconId,
                                  ResultCallback resultCallback, std::function<void()> notOpened) {
    using Zavel::Scenes::Common::Dialog::AssetBundleItem;
    // The response is captured by value, since the template may finish loading after the request's
    // answer is gone.
    loadPopup<ProfileIconChangePopup>(
        Zavel::Scenes::Common::Dialog::AssetPath(
            AssetBundleItem::Scenes__MyProfile__ProfileIconChange__UITemplates__ProfileIconChange),
        [selectedProfileIconId, resultCallback, response](ProfileIconChangePopup& popup) {
            popup.resultCallback = resultCallback;
            const auto characters = response.charaMastList.value_or(
                std::vector<IconProtocol::Data::CharacterMasterData>{});
            for (const auto& icon :
                 response.profileIconList.value_or(std::vector<IconResponse::ProfileIconData>{})) {
                popup.addModel({FirstWith(characters, icon.charaId,
                                          &IconProtocol::Data::CharacterMasterData::charaId),
                                icon, icon.profileIconId == selectedProfileIconId});
            }
            // Runs after the models are added, because setUp checks that the selected id is among
            // them and draws the list from them.
            popup.setUp({"G_profile_main_037",
                         "G_profile_main_036",
                         {{SortType::Get, "G_profile_sort_list_btn_001"},
                          {SortType::Charactor, "G_profile_sort_list_btn_002"}}},
                        selectedProfileIconId, DefaultCharaIdFilter(characters));
        },
        std::move(notOpened));
}

// The view points into the stored model, so it must be used before the models change. An icon
// whose charaType is not one gives nullopt even if it carries a charaId.
std::optional<std::string_view> ProfileIconChangePopup::filterCharaId(std::string_view id) const {
    const ProfileIconChangeListItemModel* model = find(id);
    if (!model || model->Data.charaType != IconResponse::CharaType::one) {
        return std::nullopt;
    }
    return model->Data.charaId;
}

// The answer's content is not read: its arrival alone counts as success. onAnswer is called
// without a check, so it must not be empty.
void ProfileIconChangePopup::sendChange(const std::string& id, std::function<void()> onAnswer,
                                        std::function<void()> onFailed) {
    Zavel::Common::Network::Http::RequestOption option;
    option.ErrorCallback = std::move(onFailed);
    Zavel::Common::Network::Http::HttpManager::SendRequest<
        IconProtocol::ProfileProfileIconChangeRequest,
        IconProtocol::ProfileProfileIconChangeResponse>(
        IconProtocol::ProfileProfileIconChangeRequest(id),
        [onAnswer = std::move(onAnswer)](const IconProtocol::ProfileProfileIconChangeResponse&) {
            onAnswer();
        },
        std::move(option));
}

}  // namespace Zavel::Scenes::MyProfile::ProfileChange
