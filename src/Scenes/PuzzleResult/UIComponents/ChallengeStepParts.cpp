/*
 * Holds the steps shared by the two challenge rows: filling in text and bonus label, reacting to a
 * star tap, and running the star and label animations. The selected index and the skip flag belong
 * to the calling row and arrive by reference, so they must outlive the tasks. Animations started
 * here report to a LoadChecker, which the waiting tasks poll once per frame.
 */
#include "Scenes/PuzzleResult/UIComponents/ChallengeStepParts.h"

#include "engine/core/scene_object.h"

namespace Zavel::Scenes::PuzzleResult::UIComponents {

using Zavel::Common::Utility::LoadChecker;
using Zavel::Scenes::Common::PuzzleResult::UIComponents::UIBonusText;

void InitTextAndBonus(UIChallengeText* text, UIBonusText* bonus, bool isStageClear,
                      const std::vector<UIChallengeText::StageChallengeData>& starChallenges,
                      int challengeBonusRate) {
    if (text) {
        text->Init(isStageClear, starChallenges);
    }
    if (bonus) {
        bonus->SetBonusData(challengeBonusRate);
        bonus->Owner().SetActive(false);
    }
}

void SelectTappedStar(UIChallengeText* text, int& selectStarIndex, int clickIndex) {
    if (clickIndex == selectStarIndex) {
        return;
    }
    // With star 0 selected, a tap on star 2 stores 2 and slides description 2 in; a second tap on
    // star 2 returns above.
    selectStarIndex = clickIndex;
    if (text) {
        text->StartTask(text->ChangeTextAnimation(clickIndex, nullptr));
    }
}

engine::Task LightClearedStar(UIChallengeText* text, UIChallengeStar& star, bool withBoostColour,
                              const bool& isSkipAnimation) {
    // Both animations hold a pointer to this local counter, so the task must not end before they
    // have released it.
    LoadChecker counter;
    if (text) {
        text->StartTask(withBoostColour ? text->PlayBoostAnimationWithColor(star.Index(), &counter)
                                        : text->ChangeTextAnimation(star.Index(), &counter));
    }
    star.StartTask(star.PlayClearAnimation(&counter));
    while (!counter.IsFinish()) {
        // The skip is repeated each frame because PlayClearAnimation and ChangeTextAnimation clear
        // their own flags when they start. The boost slide ignores it and runs to its end.
        if (isSkipAnimation) {
            if (text) {
                text->SkipAnimation();
            }
            star.SkipAnimation();
        }
        co_await engine::NextFrame();
    }
}

bool StartBonusLabel(UIBonusText* bonus, LoadChecker& counter) {
    if (!bonus || !bonus->IsPlayAnimation()) {
        return false;
    }
    // InitTextAndBonus left the label's object inactive, so it is turned on before its slide
    // starts.
    bonus->Owner().SetActive(true);
    bonus->PlayAnimation(&counter);
    return true;
}

void ShowFirstChallenge(UIChallengeText* text, int& selectStarIndex) {
    selectStarIndex = 0;
    if (text) {
        text->ViewChangeText(0);
    }
}

engine::Task WaitBonusLabel(UIBonusText& bonus, const LoadChecker& counter,
                            const bool& isSkipAnimation) {
    while (!counter.IsFinish()) {
        if (isSkipAnimation) {
            bonus.SkipAnimation();
        }
        co_await engine::NextFrame();
    }
}

}  // namespace Zavel::Scenes::PuzzleResult::UIComponents
