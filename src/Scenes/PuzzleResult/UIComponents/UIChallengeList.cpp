/*
 * Runs the challenge row of an ordinary stage. Init keeps the star challenges, and their order
 * there ties each star to its description by index. PlayChallengeClearAnimation then starts the
 * bonus label, lights the newly cleared stars one after another and waits for the label last. Taps
 * and the step share selectStarIndex, and SkipAnimation sets a flag that the running step reads.
 */
#include "Scenes/PuzzleResult/UIComponents/UIChallengeList.h"

#include <algorithm>

#include "Scenes/PuzzleResult/UIComponents/ChallengeStepParts.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::PuzzleResult::UIComponents {

using Zavel::Common::Master::Data::StageChallengeMaster;
using Zavel::Common::Utility::LoadChecker;

void UIChallengeList::Init(bool isStageClear, const std::vector<StageChallengeData>& challenges,
                           int challengeBonusRate) {
    // Other challenge types are dropped before indexes are given out: a list of one other
    // challenge and three star challenges leaves indexes 0 to 2 for the stars.
    for (const StageChallengeData& challenge : challenges) {
        if (challenge.stageChallengeMaster && challenge.stageChallengeMaster->challengeType ==
                                                  StageChallengeMaster::ChallengeType::star) {
            challengeDataList.push_back(challenge);
        }
    }
    // Three stars with two star challenges give 2, so the third star is left as the template made
    // it.
    const std::size_t count = std::min(challengeStarList.size(), challengeDataList.size());
    // The callback is stored in the star, so it holds a checked reference to the row instead of a
    // bare pointer.
    engine::Ref<UIChallengeList> self = this;
    for (std::size_t i = 0; i < count; ++i) {
        const StageChallengeData& challenge = challengeDataList[i];
        // A star this play cleared starts dark and lights up in the challenge step.
        challengeStarList[i]->Init(static_cast<int>(i), isStageClear,
                                   challenge.isCleard && !challenge.isNewClear, [self](int index) {
                                       if (self) {
                                           self->clickChallengeStarCallback(index);
                                       }
                                   });
    }
    InitTextAndBonus(challengeText.Get(), challengeBonus.Get(), isStageClear, challengeDataList,
                     challengeBonusRate);
}

void UIChallengeList::clickChallengeStarCallback(int clickIndex) {
    SelectTappedStar(challengeText.Get(), selectStarIndex, clickIndex);
}

engine::Task UIChallengeList::PlayChallengeClearAnimation(LoadChecker* animationChecker) {
    isSkipAnimation = false;
    if (animationChecker) {
        animationChecker->LoadStart();
    }
    LoadChecker bonusChecker;
    // The label starts before the first star and slides alongside them; its own counter is waited
    // on at the end.
    const bool bonusPlays = StartBonusLabel(challengeBonus.Get(), bonusChecker);
    bool anyNewClear = false;
    const std::size_t count = std::min(challengeStarList.size(), challengeDataList.size());
    for (std::size_t i = 0; i < count; ++i) {
        UIChallengeStar* star = challengeStarList[i].Get();
        if (!star || !challengeDataList[i].isNewClear) {
            continue;
        }
        anyNewClear = true;
        // Keeps the selection on the description being shown, so that a tap on this star
        // afterwards does not slide it in again.
        selectStarIndex = star->Index();
        // After a skip the remaining stars light without effect or sound. If stars 0 to 2 are all
        // new and the skip comes during star 0, stars 1 and 2 light directly and description 2
        // stays on view.
        if (isSkipAnimation) {
            if (challengeText) {
                challengeText->ViewChangeText(star->Index());
            }
            star->SetStarImage(true);
            continue;
        }
        // A star's effect is held back while the row is inactive in the hierarchy.
        while (!Owner().ActiveInHierarchy()) {
            co_await engine::NextFrame();
        }
        co_await LightClearedStar(challengeText.Get(), *star, false, isSkipAnimation);
    }
    if (!anyNewClear) {
        ShowFirstChallenge(challengeText.Get(), selectStarIndex);
    }
    if (bonusPlays) {
        co_await WaitBonusLabel(*challengeBonus, bonusChecker, isSkipAnimation);
    }
    if (animationChecker) {
        animationChecker->LoadFinish();
    }
}

void UIChallengeList::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    for (auto& star : challengeStarList) {
        star = map.Remap(star);
    }
    challengeText = map.Remap(challengeText);
    challengeBonus = map.Remap(challengeBonus);
    // Init appends to this list, so a clone has to start with an empty one.
    challengeDataList.clear();
}

}  // namespace Zavel::Scenes::PuzzleResult::UIComponents
