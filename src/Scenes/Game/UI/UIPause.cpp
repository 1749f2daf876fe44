/*
 * Prepares the pause dialog of a single play and shows it on demand. init finds the dialog
 * component, binds and initialises it, and leaves it hidden. In a Multi play, or without dialog
 * parameters, pauseDialog stays empty, and the later calls test it before they forward anything.
 */
#include "Scenes/Game/UI/UIPause.h"

#include "Scenes/Game/GameParam.h"
#include "Scenes/Game/UI/Pause/PauseDialog.h"
#include "Scenes/Game/UI/SumChallengeStage.h"
#include "Scenes/Game/UI/UIParam.h"

namespace Zavel::Scenes::Game::UI {

void UIPause::init(const GameParam& gameParam) {
    const bool isMulti = gameParam.GameMode() == GameParam::EMode::Multi;
    setEnableUI(!isMulti);
    const UIParam* param = gameParam.GetUIParam();
    const auto* dialogParam = param ? param->SingleParam().PauseDialogParam() : nullptr;
    if (isMulti || !dialogParam) {
        return;
    }
    pauseDialog = part<Pause::PauseDialog>("");
    Pause::PauseDialog* dialog = pauseDialog.Get();
    if (!dialog) {
        return;
    }
    dialog->Bind(partFinder());
    if (!IsUsable()) {
        return;
    }
    dialog->Init(*dialogParam);
    const GameStageInfo* stage = gameParam.StageInfo();
    // A null stage counts as no challenge stage, because && stops before the stage data is read.
    dialog->SetChallengeType(stage && IsSumChallengeStage(stage->GetStageData()));
    HideDialog();
}

void UIPause::SetButtonAction(std::function<void()> resumeAction,
                              std::function<void()> goToStagemapAction,
                              std::function<void()> retryAction) {
    if (IsEnableUI() && pauseDialog) {
        pauseDialog->SetButtonAction(std::move(resumeAction), std::move(goToStagemapAction),
                                     std::move(retryAction));
    }
}

// Missions and score are written before the object is shown, so the dialog appears with the values
// of this pause.
void UIPause::ShowDialog(const GameMission& mainMission,
                         const std::vector<std::shared_ptr<GameMission>>& subMissionArray,
                         std::int64_t score) {
    if (pauseDialog) {
        pauseDialog->SetMissionPrograss(mainMission, subMissionArray, score);
    }
    show(baseObject, true);
}

}  // namespace Zavel::Scenes::Game::UI
