/*
 * Fills one row of the event tab from a ranking record and wires its four buttons. Texts and cover
 * are set during Init, while the pictures are asked for on the caller's load checker. The button
 * actions keep their own copies of what they need, so a later tap does not depend on the record
 * passed in. Copied rows get their references re-pointed first, so that filling one does not draw
 * into the template.
 */
#include "Scenes/Ranking/UI/UIEventRankingListItem.h"

#include "Common/Master/MasterManager.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/CardPictureIdLoaders.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Ranking/Popup/CharaRankingRewardPopup.h"
#include "Scenes/Ranking/RankingSceneController.h"
#include "Scenes/Ranking/UI/RankingRowParts.h"
#include "Scenes/Ranking/UI/RankingRowPictures.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Ranking::UI {

void UIEventRankingListItem::Init(
    const Zavel::Common::Network::Http::Protocol::Data::RankingEventCharaData& data,
    Zavel::Common::Utility::LoadChecker& checker) {
    textRankingName->SetTextFromMessageMasterId(data.rankingNameMsgId);
    ShowRowRank(data.rankData, *textRank, *textScore, *buttonPlayDetail);
    ShowNotPossessCover(data.isPossess, data.charaNameMsgId, *objNotPossessLayer, *textNoCard);
    LoadRowPicture(*imageCharaIcon,
                   Zavel::Common::Resource::AssetBundle::Loader::IdLoader::CharaIdLoader::
                       GetRankingCharaImageName(data.charaId),
                   checker);
    LoadRowMascot(*imageBlockIcon, data.fuboIconId, checker);
    buttonGacha->SetInteractable(data.isIncludedInGacha);
    // The icon's label goes with it.
    imageLimitedIcon->Owner().SetActive(data.isIncludedInGacha);

    // An event ranking has no character group: its period names it to the server.
    buttonDetail->SetOnClickAction([data] {
        // The controller is looked up at the tap, not when the row is filled; with none present
        // the tap does nothing.
        if (auto* controller = RankingSceneController::Instance()) {
            controller->OpenDetailView(
                Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(
                    data.rankingNameMsgId),
                data.rankingPeriodId, "");
        }
    });
    // The ranking's own name id stands where a normal row passes its character group's name id.
    // The group id and the class id stay empty.
    buttonReward->SetOnClickAction([data] {
        Popup::CharaRankingRewardPopup::Open(data.rankingPeriodId, "", data.rankingNameMsgId, "");
    });
    buttonPlayDetail->SetOnClickAction([data] {
        if (data.rankData) {
            OpenRowPlayResult(data.rankingPeriodId, "");
        }
    });
    // Captures the flag alone, not the whole record, and tests it again at the tap.
    buttonGacha->SetOnClickAction([isIncludedInGacha = data.isIncludedInGacha] {
        auto* controller = RankingSceneController::Instance();
        if (isIncludedInGacha && controller) {
            controller->ToGachaScene();
        }
    });
}

// A part reference added to the row needs its line here too, or a copy would keep the template's
// part.
void UIEventRankingListItem::OnCloned(const engine::CloneMap& map) {
    imageCharaIcon = map.Remap(imageCharaIcon);
    imageBlockIcon = map.Remap(imageBlockIcon);
    textRankingName = map.Remap(textRankingName);
    textRank = map.Remap(textRank);
    textScore = map.Remap(textScore);
    textNoCard = map.Remap(textNoCard);
    imageLimitedIcon = map.Remap(imageLimitedIcon);
    objNotPossessLayer = map.Remap(objNotPossessLayer);
    buttonDetail = map.Remap(buttonDetail);
    buttonReward = map.Remap(buttonReward);
    buttonPlayDetail = map.Remap(buttonPlayDetail);
    buttonGacha = map.Remap(buttonGacha);
}

}  // namespace Zavel::Scenes::Ranking::UI
