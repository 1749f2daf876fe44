/*
 * Fills the pause dialog of a character stage from fixed message ids, one sprite and a score.
 * Init, SetScore and SetButtonAction write to separate parts and may run in any order. When the
 * dialog is cloned, OnCloned points its references at the copy's own parts.
 */
#include "Scenes/Game/UI/Pause/CharaPuzzlePauseDialog.h"

#include "Scenes/Game/UI/Pause/CharaPuzzlePauseDialogParam.h"
#include "engine/text/number_format.h"

namespace Zavel::Scenes::Game::UI::Pause {

void CharaPuzzlePauseDialog::Init(const CharaPuzzlePauseDialogParam& param) {
    textTitle->SetTextFromMessageMasterId("G_Cstage_Pause_0001");
    textTarget->SetTextFromMessageMasterId("G_Cstage_Setup_0001");
    textStageName->SetTextFromMessageMasterId("G_Cstage_Stagename_0001");
    imageBg->SetSprite(param.CharaSprite());
}

void CharaPuzzlePauseDialog::SetScore(std::int64_t score) {
    // The pattern groups thousands and keeps a digit for zero: 1234567 is shown as 1,234,567 and 0
    // as 0.
    textScore->SetTextFromMessageMasterIdFormat("G_Cstage_Pause_0002",
                                                engine::FormatNumber(score, "#,0"));
}

void CharaPuzzlePauseDialog::SetButtonAction(std::function<void()> resumeAction,
                                             std::function<void()> quitAction,
                                             std::function<void()> retryAction) {
    buttonResume->SetOnClickAction(std::move(resumeAction));
    buttonQuit->SetOnClickAction(std::move(quitAction));
    buttonRetry->SetOnClickAction(std::move(retryAction));
}

void CharaPuzzlePauseDialog::OnCloned(const engine::CloneMap& map) {
    PopupBase::OnCloned(map);
    // Without the remapping, the copy's setters would go on changing the parts of the dialog it
    // was cloned from.
    imageBg = map.Remap(imageBg);
    textTitle = map.Remap(textTitle);
    textStageName = map.Remap(textStageName);
    textTarget = map.Remap(textTarget);
    textScore = map.Remap(textScore);
    buttonResume = map.Remap(buttonResume);
    buttonQuit = map.Remap(buttonQuit);
    buttonRetry = map.Remap(buttonRetry);
}

}  // namespace Zavel::Scenes::Game::UI::Pause
