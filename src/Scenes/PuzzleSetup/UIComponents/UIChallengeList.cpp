/*
 * Drives a row of challenge stars: it previews them in turn until one is clicked, then stays on
 * that star until a timer starts the preview again. Init fills the stars and the text, and
 * OnUpdate does nothing before that. The selected index, the jump count and the timer are shared
 * by the update and the click callback.
 */
#include "Scenes/PuzzleSetup/UIComponents/UIChallengeList.h"

#include "engine/core/time.h"

namespace Zavel::Scenes::PuzzleSetup::UIComponents {

void UIChallengeList::Init(const std::vector<UIChallengeText::StageChallengeData>& challengeList) {
    // Without stars the list stays uninitialised and OnUpdate keeps returning early.
    if (challengeStarList.empty()) {
        return;
    }
    engine::Ref<UIChallengeList> self = this;
    // Stops at the shorter of the two lists, so surplus stars or surplus data are left alone.
    for (std::size_t i = 0; i < challengeStarList.size() && i < challengeList.size(); ++i) {
        challengeStarList[i]->Init(static_cast<int>(i), challengeList[i].isCleard,
                                   [self](int index) {
                                       if (self) {
                                           self->clickChallengeStarCallback(index);
                                       }
                                   });
    }
    selectStarIndex = 0;
    challengeText->Init(challengeList);
    showSelectedText();
    isPreviewChallenge = true;
    isFinishInit = true;
}

void UIChallengeList::OnUpdate() {
    UIChallengeStar* star = selectedStar();
    if (!isFinishInit || !star) {
        return;
    }
    if (isPreviewChallenge) {
        // One jump must end before the next is counted or the selection moves on.
        if (star->IsPlayJumpAnimation()) {
            return;
        }
        if (previewAnimationCount < MaxAutoAnimationCount) {
            ++previewAnimationCount;
        } else {
            previewAnimationCount = 0;
            // Wraps around at the end: with three stars the order is 0, 1, 2, 0.
            selectStarIndex = (selectStarIndex + 1) % static_cast<int>(challengeStarList.size());
            showSelectedText();
            star = selectedStar();
        }
        star->PlayJumpAnimation();
        return;
    }
    previewStartTimer += static_cast<float>(engine::Time::DeltaTime());
    if (previewStartTimer >= ReStartAutoAnimationInterval) {
        previewStartTimer = 0;
        isPreviewChallenge = true;
        // Ends the running jump, so the preview can begin a new one in the next update.
        star->SkipAnimation();
        return;
    }
    // During the pause after a click the chosen star keeps jumping.
    if (!star->IsPlayJumpAnimation()) {
        star->PlayJumpAnimation();
    }
}

void UIChallengeList::clickChallengeStarCallback(int clickIndex) {
    // The old star's jump is ended before the index changes; afterwards selectedStar would return
    // the new one.
    if (UIChallengeStar* star = selectedStar(); star && star->IsPlayJumpAnimation()) {
        star->SkipAnimation();
    }
    const int before = selectStarIndex;
    selectStarIndex = clickIndex;
    isPreviewChallenge = false;
    // Each click restarts the full waiting time, a click on the same star included.
    previewStartTimer = 0;
    previewAnimationCount = 0;
    // A second click on the same star does not slide its text in again.
    if (clickIndex != before) {
        showSelectedText();
    }
}

void UIChallengeList::showSelectedText() {
    challengeText->ViewChangeText(selectStarIndex);
    challengeText->PlaySlideInAnimation();
}

// Null when the index lies outside the list, which covers an empty row.
UIChallengeStar* UIChallengeList::selectedStar() const {
    if (selectStarIndex < 0 || selectStarIndex >= static_cast<int>(challengeStarList.size())) {
        return nullptr;
    }
    return challengeStarList[static_cast<std::size_t>(selectStarIndex)].Get();
}

void UIChallengeList::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    // The stars are held in a list, so each entry is remapped in place and keeps its index.
    for (auto& star : challengeStarList) {
        star = map.Remap(star);
    }
    challengeText = map.Remap(challengeText);
}

}  // namespace Zavel::Scenes::PuzzleSetup::UIComponents
