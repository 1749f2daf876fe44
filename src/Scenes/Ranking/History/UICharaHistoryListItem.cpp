/*
 * Shows one past period of a character group in a cell that the scroll view reuses for different
 * rows. UpdateContent wipes the cell, decides whether the row is blank and only then fills it from
 * the model. The class icon is loaded separately, with a check that the cell still shows the row
 * that asked for it.
 */
#include "Scenes/Ranking/History/UICharaHistoryListItem.h"

#include "Common/Master/MasterManager.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/ShopAndScreenIdLoaders.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Ranking/History/HistoryItemModel.h"
#include "Scenes/Ranking/RecycledCellImage.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/text/number_format.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Ranking::History {

void UICharaHistoryListItem::UpdateContent(IRecycleCellData* data) {
    const auto* model = dynamic_cast<CharaHistoryItemModel*>(data);
    // The cell may still hold another row's content. Wiping comes before the early returns, so
    // whatever they skip stays blank.
    imageClassIcon->SetEnabled(false);
    imagePickupIcon->SetEnabled(false);
    for (UIText* text : {textRankingName.Get(), textRank.Get(), textScore.Get(),
                         textBlockTitle.Get(), textBlockName.Get()}) {
        text->SetText("");
    }
    // True both for data that is null or of another type, where the cast gives null, and for the
    // blank row, whose model has no history.
    isEmpty = !model || !model->HistoryData;
    objContents->SetActive(!isEmpty);
    if (isEmpty) {
        return;
    }
    const auto& history = *model->HistoryData;
    imagePickupIcon->SetEnabled(history.isPickup);
    textRankingName->SetText(model->CreatePeriodText());
    if (history.rankingClassData) {
        // The load can finish after the cell has moved on. If row 2 asked for the icon and the
        // cell now shows row 9, FindCellDataAt(9) returns another model and the check fails. The
        // model pointer is only compared, not read.
        engine::Ref<UICharaHistoryListItem> self = this;
        const std::string& classId = history.rankingClassData->rankingClassId;
        LoadRecycledCellImage(imageClassIcon,
                              Zavel::Common::Resource::AssetBundle::Loader::IdLoader::
                                  RankingClassIdLoader::GetClassIconName(classId),
                              classId, [self, model] {
                                  return self && !self->isEmpty && self->delegator &&
                                         self->delegator->FindCellDataAt(self->DataIndex) == model;
                              });
    }
    // A period without a result keeps its name and class icon, with the no-value text in place of
    // rank and score; the block texts stay empty from the wipe above.
    if (!history.rankData) {
        const std::string noValue =
            Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(
                "G_ranking_main_0011");
        textRank->SetTextFromMessageMasterIdFormat("G_ranking_dialog_0014", noValue);
        textScore->SetTextFromMessageMasterIdFormat("G_ranking_main_0007", noValue);
        return;
    }
    textRank->SetTextFromMessageMasterIdFormat("G_ranking_dialog_0014", history.rankData->rank);
    textScore->SetTextFromMessageMasterIdFormat(
        "G_ranking_main_0007", engine::FormatNumber(history.rankData->score, "#,0"));
    textBlockTitle->SetTextFromMessageMasterId("G_ranking_main_0023");
    textBlockName->SetTextFromMessageMasterId(history.fuboNameMsgId);
}

// Setting isEmpty also makes the check of an icon load still under way fail.
void UICharaHistoryListItem::UpdateContentOnEmpty() {
    isEmpty = true;
    Owner().SetActive(false);
}

// Moves each reference from the template's objects to the clone's own, so that a cell writes to
// itself; a new Ref field must be added here.
void UICharaHistoryListItem::OnCloned(const engine::CloneMap& map) {
    objContents = map.Remap(objContents);
    imageClassIcon = map.Remap(imageClassIcon);
    imagePickupIcon = map.Remap(imagePickupIcon);
    textRankingName = map.Remap(textRankingName);
    textRank = map.Remap(textRank);
    textScore = map.Remap(textScore);
    textBlockTitle = map.Remap(textBlockTitle);
    textBlockName = map.Remap(textBlockName);
}

}  // namespace Zavel::Scenes::Ranking::History
