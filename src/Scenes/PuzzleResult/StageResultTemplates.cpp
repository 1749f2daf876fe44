/*
 * Ties the asset paths of the result view and its popups to the functions that build them. Code
 * that instantiates one of these templates by its asset item then gets the object tree made by the
 * builder.
 */
#include "Scenes/PuzzleResult/StageResultTemplates.h"

#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/PuzzleResult/HighScoreRewardPopup/HighScoreRewardPopupTemplate.h"
#include "Scenes/PuzzleResult/HighScoreUpdate/HighScoreUpdateTemplate.h"
#include "Scenes/PuzzleResult/PuzzleResultViewTemplate.h"
#include "Scenes/PuzzleResult/TotalChallengeBoost/TotalChallengeBoostTemplate.h"

namespace Zavel::Scenes::PuzzleResult {

using Zavel::Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Scenes::Common::Dialog::AssetPath;

void RegisterStageResultTemplates(engine::TemplateRegistry& templates) {
    // The item must be the same one that UITotalChallengeBoostDialog::Open asks for, and the
    // builder must put that component on the root it returns, because Open looks for it there and
    // throws when it is absent.
    templates.Register(
        AssetPath(
            AssetBundleItem::
                Scenes__PuzzleResult__TotalChallengeBoost__UITemplates__TotalChallengeBoostDialog),
        TotalChallengeBoost::BuildTotalChallengeBoostDialog);
    templates.Register(
        AssetPath(
            AssetBundleItem::Scenes__PuzzleResult__HighScoreUpdate__UITemplates__HighScoreUpdate),
        HighScoreUpdate::BuildHighScoreUpdatePopup);
    templates.Register(
        AssetPath(
            AssetBundleItem::
                Scenes__PuzzleResult__HighScoreRewardPopup__UITemplates__HighScoreRewardPopup),
        HighScoreRewardPopup::BuildHighScoreRewardPopup);
    templates.Register(AssetPath(AssetBundleItem::Scenes__PuzzleResult__UITemplates__PuzzleResult),
                       BuildPuzzleResultView);
}

}  // namespace Zavel::Scenes::PuzzleResult
