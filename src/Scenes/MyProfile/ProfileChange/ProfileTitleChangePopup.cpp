/*
 * Requests the player's title list, joins each title with its character, chapter and part, and
 * sends a newly chosen title to the server. Open's answer handler loads the popup template, builds
 * the models through TitleModel and calls setUp, which draws them. From then on the base popup is
 * in charge: it calls filterCharaId while it rebuilds the list and sendChange when the player
 * confirms a different choice.
 */
#include "Scenes/MyProfile/ProfileChange/ProfileTitleChangePopup.h"

#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/ProfileProfileTitleChangeRequest.h"
#include "Common/Network/Http/Protocol/ProfileProfileTitleChangeResponse.h"
#include "Common/Network/Http/Protocol/ProfileProfileTitleListRequest.h"
#include "Scenes/Common/Dialog/DialogAssets.h"

namespace Zavel::Scenes::MyProfile::ProfileChange {

namespace {

namespace TitleProtocol = Zavel::Common::Network::Http::Protocol;
using TitleResponse = TitleProtocol::ProfileProfileTitleListResponse;
using Zavel::Common::Master::Data::SeriesPartChapterMaster;
using Zavel::Common::Master::Data::SeriesPartMaster;

// Looks up the masters by id in the answer's lists, any of which may be absent and then counts as
// empty. The model holds its own copies, so it does not depend on the response afterwards.
ProfileTitleChangeListItemModel TitleModel(const TitleResponse& response,
                                           const TitleResponse::ProfileTitleData& title,
                                           const std::string& selectedId) {
    ProfileTitleChangeListItemModel model;
    model.CharaMasterData = FirstWith(
        response.charaMastList.value_or(std::vector<TitleProtocol::Data::CharacterMasterData>{}),
        title.charaId, &TitleProtocol::Data::CharacterMasterData::charaId);
    model.SeriesPartChapterMastData =
        FirstWith(response.chapterMastList.value_or(std::vector<SeriesPartChapterMaster>{}),
                  title.chapterId, &SeriesPartChapterMaster::chapterId);
    // A title names just its chapter, and the part is reached through that chapter's partId.
    // Without the chapter the part stays empty too, so the series key becomes {INT32_MAX,
    // INT32_MAX, orderNum}.
    if (model.SeriesPartChapterMastData) {
        model.SeriesPartMastData =
            FirstWith(response.partMastList.value_or(std::vector<SeriesPartMaster>{}),
                      model.SeriesPartChapterMastData->partId, &SeriesPartMaster::partId);
    }
    model.Data = title;
    // An empty selectedId means that no title is worn, so no title with a real id is marked.
    model.IsSet = title.profileTitleId == selectedId;
    return model;
}

}  // namespace

void ProfileTitleChangePopup::Open(const std::string& selectedProfileTitleId,
                                   ResultCallback resultCallback, std::function<void()> notOpened) {
    Zavel::Common::Network::Http::RequestOption option;
    // notOpened is copied here because it has two uses: a failed request, and a template that
    // cannot be made once the answer is in.
    option.ErrorCallback = notOpened;
    Zavel::Common::Network::Http::HttpManager::SendRequest<
        TitleProtocol::ProfileProfileTitleListRequest, TitleResponse>(
        {},
        [selectedProfileTitleId, resultCallback, notOpened](const TitleResponse& response) {
            using Zavel::Scenes::Common::Dialog::AssetBundleItem;
            // The inner handler copies the response and the selected id, as the template may
            // arrive after the outer handler has returned.
            loadPopup<ProfileTitleChangePopup>(
                Zavel::Scenes::Common::Dialog::AssetPath(
                    AssetBundleItem::
                        Scenes__MyProfile__ProfileLinesChange__UITemplates__ProfileLinesChange),
                [selectedProfileTitleId, resultCallback, response](ProfileTitleChangePopup& popup) {
                    popup.resultCallback = resultCallback;
                    for (const auto& title : response.profileTitleList.value_or(
                             std::vector<TitleResponse::ProfileTitleData>{})) {
                        popup.addModel(TitleModel(response, title, selectedProfileTitleId));
                    }
                    // setUp comes last: it looks for the selected id among the models and draws at
                    // once. The labels pair with the template's sort buttons by position, and a
                    // button beyond the third gets no label or action here.
                    popup.setUp({"G_profile_main_038",
                                 "G_profile_main_039",
                                 {{SortType::Get, "G_profile_sort_list_btn_001"},
                                  {SortType::Charactor, "G_profile_sort_list_btn_002"},
                                  {SortType::Serires, "G_profile_sort_list_btn_003"}}},
                                selectedProfileTitleId,
                                DefaultCharaIdFilter(response.charaMastList.value_or(
                                    std::vector<TitleProtocol::Data::CharacterMasterData>{})));
                },
                notOpened);
        },
        std::move(option));
}

// An unknown id and a title without a character both give nullopt. The view points into the stored
// model and lasts only while that model stays in place.
std::optional<std::string_view> ProfileTitleChangePopup::filterCharaId(std::string_view id) const {
    const ProfileTitleChangeListItemModel* model = find(id);
    if (!model || model->Data.charaId.empty()) {
        return std::nullopt;
    }
    return model->Data.charaId;
}

// An empty id is sent like any other, when the player has cleared the mark. Exactly which callback
// runs matters to the base popup: onAnswer reports and closes, onFailed lets the player try again.
void ProfileTitleChangePopup::sendChange(const std::string& id, std::function<void()> onAnswer,
                                         std::function<void()> onFailed) {
    Zavel::Common::Network::Http::RequestOption option;
    option.ErrorCallback = std::move(onFailed);
    Zavel::Common::Network::Http::HttpManager::SendRequest<
        TitleProtocol::ProfileProfileTitleChangeRequest,
        TitleProtocol::ProfileProfileTitleChangeResponse>(
        TitleProtocol::ProfileProfileTitleChangeRequest(id),
        [onAnswer = std::move(onAnswer)](const TitleProtocol::ProfileProfileTitleChangeResponse&) {
            onAnswer();
        },
        std::move(option));
}

}  // namespace Zavel::Scenes::MyProfile::ProfileChange
