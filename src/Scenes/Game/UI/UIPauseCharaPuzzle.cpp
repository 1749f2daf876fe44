/*
 * Connects the character stage's pause dialog to the play. init looks it up and hides it,
 * SetButtonAction hands over the three callbacks, and ShowDialog passes the score.
 */
#include "Scenes/Game/UI/UIPauseCharaPuzzle.h"

#include "Scenes/Game/GameParam.h"
#include "Scenes/Game/UI/Pause/CharaPuzzlePauseDialog.h"
#include "Scenes/Game/UI/Pause/CharaPuzzlePauseDialogParam.h"
#include "Scenes/Game/UI/UIParam.h"

namespace Zavel::Scenes::Game::UI {

void UIPauseCharaPuzzle::init(const GameParam& gameParam) {
    const bool isMulti = gameParam.GameMode() == GameParam::EMode::Multi;
    setEnableUI(!isMulti);
    const UIParam* param = gameParam.GetUIParam();
    // A missing UIParam gives null here, so it takes the same early return as missing dialog
    // parameters. pauseDialog then stays empty, which the two methods below test for.
    const auto* dialogParam = param ? param->SingleParam().CharaPuzzlePauseDialogParam() : nullptr;
    if (isMulti || !dialogParam) {
        return;
    }
    pauseDialog = part<Pause::CharaPuzzlePauseDialog>("");
    if (Pause::CharaPuzzlePauseDialog* dialog = pauseDialog.Get()) {
        dialog->Init(*dialogParam);
        HideDialog();
    }
}

void UIPauseCharaPuzzle::SetButtonAction(std::function<void()> resumeAction,
                                         std::function<void()> quitAction,
                                         std::function<void()> retryAction) {
    if (IsEnableUI() && pauseDialog) {
        pauseDialog->SetButtonAction(std::move(resumeAction), std::move(quitAction),
                                     std::move(retryAction));
    }
}

// The score goes in first, so the dialog does not come up with the one from an earlier pause.
void UIPauseCharaPuzzle::ShowDialog(std::int64_t score) {
    if (pauseDialog) {
        pauseDialog->SetScore(score);
    }
    show(baseObject, true);
}

}  // namespace Zavel::Scenes::Game::UI
