/*
 * Shows a bonus rate as text and slides the label in, reporting the slide to a load checker so
 * that others can wait for it. SetBonusData comes first, since IsPlayAnimation reads the rate it
 * stores.
 */
#include "Scenes/Common/PuzzleResult/UIComponents/UIBonusText.h"

namespace Zavel::Scenes::Common::PuzzleResult::UIComponents {

void UIBonusText::SetBonusData(int bonusRate) {
    this->bonusRate = bonusRate;
    if (bonusPercentText) {
        bonusPercentText->SetTextFromMessageMasterIdFormat("G_puzzleResult_bonusParam",
                                                           bonusRate * 0.1);
    }
}

void UIBonusText::PlayAnimation(Zavel::Common::Utility::LoadChecker* animationChecker) {
    StartTask(playAnimation(animationChecker));
}

engine::Task UIBonusText::playAnimation(Zavel::Common::Utility::LoadChecker* animationChecker) {
    // Cleared at each start, so a skip counts when it is asked for during the slide, not before
    // it.
    isSkipAnimation = false;
    if (animationChecker) {
        animationChecker->LoadStart();
    }
    if (animationPlayer) {
        animationPlayer->Play("SlideIn");
        while (animationPlayer->IsPlay()) {
            if (isSkipAnimation) {
                animationPlayer->SetTime(animationPlayer->GetTotalTime());
            }
            co_await engine::NextFrame();
        }
    }
    // Pairs with the LoadStart above, also when there is no player to wait for; without it the
    // checker would keep counting this slide as running.
    if (animationChecker) {
        animationChecker->LoadFinish();
    }
}

void UIBonusText::OnCloned(const engine::CloneMap& map) {
    bonusPercentText = map.Remap(bonusPercentText);
    animationPlayer = map.Remap(animationPlayer);
}

}  // namespace Zavel::Scenes::Common::PuzzleResult::UIComponents
