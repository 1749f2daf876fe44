/*
 * Shows one finished ranking in a reused cell, for both the normal and the event history, with
 * isEventRow choosing the layout. initCell wires the history button of normal rows, whose tap goes
 * through the delegator to the list's selection handler. UpdateContent wipes the cell, fills the
 * parts both layouts share and then branches. Images load separately and are guarded by a check
 * that the cell still shows the same row.
 */
#include "Scenes/Ranking/History/UIRankingHistoryListItem.h"

#include "Common/Master/MasterManager.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/CardPictureIdLoaders.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/ShopAndScreenIdLoaders.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Ranking/History/HistoryItemModel.h"
#include "Scenes/Ranking/RecycledCellImage.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/text/number_format.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Ranking::History {

namespace IdLoader = Zavel::Common::Resource::AssetBundle::Loader::IdLoader;

void UIRankingHistoryListItem::initCell() {
    // Event rows open nothing, so their button is not touched and need not exist.
    if (isEventRow) {
        return;
    }
    engine::Ref<UIRankingHistoryListItem> self = this;
    // DataIndex is read at the tap, not captured, so this one action serves whichever row the cell
    // shows at that time. The blank row is ignored.
    buttonHistory->SetOnClickAction([self] {
        if (self && !self->isEmpty && self->delegator) {
            self->delegator->OnGridViewCellSelected(self->DataIndex);
        }
    });
}

void UIRankingHistoryListItem::UpdateContent(IRecycleCellData* data) {
    const auto* model = dynamic_cast<HistoryItemModel*>(data);
    imageChara->SetEnabled(false);
    // The two layouts do not need the same parts, so those that may be unset are tested before the
    // wipe.
    if (imageClassIcon) {
        imageClassIcon->SetEnabled(false);
    }
    for (UIText* text : {textRankingName.Get(), textRankTile.Get(), textRank.Get(), textScore.Get(),
                         textPeriod.Get(), textNoRecord.Get()}) {
        if (text) {
            text->SetText("");
        }
    }
    // The wipe above has already run, so a blank row shows nothing of the row the cell held
    // before.
    isEmpty = !model || !model->HistoryData;
    objContents->SetActive(!isEmpty);
    // Hidden for each row first; only a normal row without a result turns it on again below.
    if (objNoRecord) {
        objNoRecord->SetActive(false);
    }
    if (isEmpty) {
        return;
    }
    const auto& history = *model->HistoryData;
    // Both image loads share the check below. It compares the model now at the cell's index with
    // the one captured here: a cell that asked for row 1 and has scrolled to row 8 finds a
    // different model, so the check is false.
    engine::Ref<UIRankingHistoryListItem> self = this;
    // Still showing the row it was asked for.
    const auto isShown = [self, model] {
        return self && !self->isEmpty && self->delegator &&
               self->delegator->FindCellDataAt(self->DataIndex) == model;
    };
    LoadRecycledCellImage(imageChara,
                          IdLoader::CharaIdLoader::GetRankingCharaImageName(history.charaId),
                          history.charaId, isShown);
    textRankingName->SetTextFromMessageMasterId(
        history.rankingCharaGroupData ? history.rankingCharaGroupData->rankingCharaGroupMsgId : "");
    // Event rows are finished inside this branch, so the class icon and the no-record parts below
    // are used by normal rows alone.
    if (isEventRow) {
        textPeriod->SetText(model->CreatePeriodText());
        if (history.rankData) {
            textRank->SetTextFromMessageMasterIdFormat("G_ranking_main_0006",
                                                       history.rankData->rank);
            textScore->SetTextFromMessageMasterIdFormat(
                "G_ranking_main_0007", engine::FormatNumber(history.rankData->score, "#,0"));
        } else {
            // Not expected of the server: shown as no value, as a period without a result is.
            const std::string noValue =
                Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(
                    "G_ranking_main_0011");
            textRank->SetTextFromMessageMasterIdFormat("G_ranking_main_0006", noValue);
            textScore->SetTextFromMessageMasterIdFormat("G_ranking_main_0007", noValue);
        }
        return;
    }
    // The class does not depend on the result: a ranking with a class but no rank still gets its
    // icon.
    if (history.rankingClassData) {
        const std::string& classId = history.rankingClassData->rankingClassId;
        LoadRecycledCellImage(imageClassIcon,
                              IdLoader::RankingClassIdLoader::GetClassIconName(classId), classId,
                              isShown);
    }
    // With a result the caption, rank and score are written. Without one those texts stay empty
    // from the wipe and the no-record note takes their place.
    if (history.rankData) {
        textRankTile->SetTextFromMessageMasterId("G_ranking_main_0014");
        textRank->SetTextFromMessageMasterIdFormat("G_ranking_dialog_0014", history.rankData->rank);
        textScore->SetTextFromMessageMasterIdFormat(
            "G_ranking_main_0015", engine::FormatNumber(history.rankData->score, "#,0"));
    } else {
        objNoRecord->SetActive(true);
        textNoRecord->SetTextFromMessageMasterId("G_ranking_main_0021");
    }
}

// Besides hiding the cell, this makes taps and pending image checks see it as empty.
void UIRankingHistoryListItem::UpdateContentOnEmpty() {
    isEmpty = true;
    Owner().SetActive(false);
}

// Each clone must write to its own texts and images, not the template's, so every Ref field of
// this class is remapped here; add new ones too.
void UIRankingHistoryListItem::OnCloned(const engine::CloneMap& map) {
    objContents = map.Remap(objContents);
    imageChara = map.Remap(imageChara);
    imageClassIcon = map.Remap(imageClassIcon);
    textRankingName = map.Remap(textRankingName);
    textRankTile = map.Remap(textRankTile);
    textRank = map.Remap(textRank);
    textScore = map.Remap(textScore);
    textPeriod = map.Remap(textPeriod);
    buttonHistory = map.Remap(buttonHistory);
    objNoRecord = map.Remap(objNoRecord);
    textNoRecord = map.Remap(textNoRecord);
}

}  // namespace Zavel::Scenes::Ranking::History
