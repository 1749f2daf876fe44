/*
 * Fills one row of the normal tab, whose record may lack a character group, a player group, a
 * class or a rank; each gap is handled on its own. GroupName builds the player group's label for
 * both the row and the title of the detail view. The button actions that need the record hold a
 * copy of it and test its optional parts again at the tap.
 */
#include "Scenes/Ranking/UI/UINormalRankingListItem.h"

#include "Common/Master/MasterManager.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/CardPictureIdLoaders.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/ShopAndScreenIdLoaders.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Ranking/Popup/CharaRankingRewardPopup.h"
#include "Scenes/Ranking/Popup/ExTargetCharaPopup.h"
#include "Scenes/Ranking/RankingSceneController.h"
#include "Scenes/Ranking/UI/RankingRowParts.h"
#include "Scenes/Ranking/UI/RankingRowPictures.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Ranking::UI {

// Shared by the row's group text and the detail title, so both name the group alike. The early
// return also keeps a half-filled format from showing when there is no sub id.
std::string GroupName(const Zavel::Common::Network::Http::Protocol::Data::RankingGroupData& data) {
    if (data.rankingGroupSubId.empty()) {
        return {};
    }
    const auto& master = Zavel::Common::Master::MasterManager::Instance();
    return engine::Format(master.GetMessageMasterText("G_ranking_main_0005"),
                          master.GetMessageMasterText(data.rankingGroupMsgId),
                          data.rankingGroupSubId);
}

void UINormalRankingListItem::Init(
    const Zavel::Common::Network::Http::Protocol::Data::RankingNormalCharaData& data,
    Zavel::Common::Utility::LoadChecker& checker) {
    namespace IdLoader = Zavel::Common::Resource::AssetBundle::Loader::IdLoader;
    imagePickUp->SetEnabled(data.isPickup);
    ShowNotPossessCover(data.isPossess, data.charaNameMsgId, *objNotPossessLayer, *textNoCard);
    LoadRowPicture(*imageCharaIcon, IdLoader::CharaIdLoader::GetRankingCharaImageName(data.charaId),
                   checker);
    // Without a class no load is started and the icon is left as it is, which is off in a fresh
    // row.
    if (data.rankingClassData) {
        LoadRowPicture(
            *imageClassIcon,
            IdLoader::RankingClassIdLoader::GetClassIconName(data.rankingClassData->rankingClassId),
            checker);
    }
    LoadRowMascot(*imageBlockIcon, data.fuboIconId, checker);
    // The row is titled with the character group's name; without a group the message id passed is
    // empty.
    textRankingName->SetTextFromMessageMasterId(
        data.rankingCharaGroupData ? data.rankingCharaGroupData->rankingCharaGroupMsgId : "");
    const std::string noValue =
        Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(
            "G_ranking_main_0011");
    // The placeholder stands only for a missing group. A group that is present but has an empty
    // sub id gives an empty text instead.
    textGroupName->SetText(data.rankingGroupData ? GroupName(*data.rankingGroupData) : noValue);
    buttonDetail->SetInteractable(data.rankingGroupData.has_value());
    buttonDetail->SetOnClickAction([data] {
        auto* controller = RankingSceneController::Instance();
        // This return is what allows the group to be dereferenced for the title below, whatever
        // state the button is in.
        if (!data.rankingGroupData || !controller) {
            return;
        }
        const auto& master = Zavel::Common::Master::MasterManager::Instance();
        const std::string groupId =
            data.rankingCharaGroupData ? data.rankingCharaGroupData->rankingCharaGroupId : "";
        const std::string groupMsgId =
            data.rankingCharaGroupData ? data.rankingCharaGroupData->rankingCharaGroupMsgId : "";
        // Without a class its name stays empty in the title.
        const std::string className =
            data.rankingClassData
                ? master.GetMessageMasterText(data.rankingClassData->rankingClassMsgId)
                : "";
        // The title takes the character group's name, the class name and the player group's label,
        // in that order. The view itself is asked for by period and character group id, so the
        // title does not affect which ranking is requested.
        controller->OpenDetailView(
            engine::Format(master.GetMessageMasterText("G_ranking_main_0009"),
                           master.GetMessageMasterText(groupMsgId), className,
                           GroupName(*data.rankingGroupData)),
            data.rankingPeriodId, groupId);
    });
    // Period, character group and class together name the ranking to the popup. A missing group or
    // class goes in as an empty string, and the popup is still opened.
    buttonReward->SetOnClickAction([data] {
        Popup::CharaRankingRewardPopup::Open(
            data.rankingPeriodId,
            data.rankingCharaGroupData ? data.rankingCharaGroupData->rankingCharaGroupId : "",
            data.rankingCharaGroupData ? data.rankingCharaGroupData->rankingCharaGroupMsgId : "",
            data.rankingClassData ? data.rankingClassData->rankingClassId : "");
    });
    // The button's whole object is switched, not just its usability, so a row of another character
    // type shows no trace of it.
    buttonTargetFubo->Owner().SetActive(
        data.charaType == Zavel::Common::Network::Http::Protocol::Data::CharaType::ex);
    // A missing character list becomes an empty one, so the popup is given a list either way.
    buttonTargetFubo->SetOnClickAction([data] {
        Popup::ExTargetCharaPopup::Open(data.exTargetCharaDataList.value_or(
            std::vector<Zavel::Common::Network::Http::Protocol::Data::RankingExTargetCharaData>{}));
    });
    // The rank is checked here as well, so a record without one asks for no play result. The
    // character group id goes in empty when there is no group.
    buttonPlayDetail->SetOnClickAction([data] {
        if (data.rankData) {
            OpenRowPlayResult(
                data.rankingPeriodId,
                data.rankingCharaGroupData ? data.rankingCharaGroupData->rankingCharaGroupId : "");
        }
    });
    // Nothing of the record is needed here: unlike the event row's button, this one does not
    // depend on a gacha flag.
    buttonGacha->SetOnClickAction([] {
        if (auto* controller = RankingSceneController::Instance()) {
            controller->ToGachaScene();
        }
    });
    ShowRowRank(data.rankData, *textRank, *textScore, *buttonPlayDetail);
}

// Must name each part reference of the row: Init writes through them, so one left out would make a
// copy fill the template.
void UINormalRankingListItem::OnCloned(const engine::CloneMap& map) {
    imageCharaIcon = map.Remap(imageCharaIcon);
    imageClassIcon = map.Remap(imageClassIcon);
    imageBlockIcon = map.Remap(imageBlockIcon);
    imagePickUp = map.Remap(imagePickUp);
    objNotPossessLayer = map.Remap(objNotPossessLayer);
    textNoCard = map.Remap(textNoCard);
    textRankingName = map.Remap(textRankingName);
    textGroupName = map.Remap(textGroupName);
    textRank = map.Remap(textRank);
    textScore = map.Remap(textScore);
    buttonDetail = map.Remap(buttonDetail);
    buttonReward = map.Remap(buttonReward);
    buttonTargetFubo = map.Remap(buttonTargetFubo);
    buttonPlayDetail = map.Remap(buttonPlayDetail);
    buttonGacha = map.Remap(buttonGacha);
}

}  // namespace Zavel::Scenes::Ranking::UI
