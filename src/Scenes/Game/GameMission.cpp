/*
 * Tracks one challenge's progress against its target and decides whether a near miss earns a
 * continue offer. Init has to run first; Update then brings in the live value and the real target.
 * The continue check reads that state, adds the bonuses through calcAllProgress and compares the
 * result with a share of the target.
 */
#include "Scenes/Game/GameMission.h"

#include <algorithm>

#include "Scenes/Game/GameManager.h"
#include "Scenes/Game/GameScoreRule.h"
#include "Scenes/Game/WrapMath.h"

// After the play's headers: the scene-shared namespace would hide Zavel::Common from them.
#include "Scenes/Common/PuzzleChallenge/PuzzleChallengeCalculator.h"

namespace Zavel::Scenes::Game {

using Calculator = Scenes::Common::PuzzleChallenge::PuzzleChallengeCalculator;

void GameMission::Init(StageChallengeData challengeDataValue, bool isCleardProgress) {
    challengeData = std::move(challengeDataValue);
    progress = 0;
    // The largest 64-bit value as target keeps IsSuccess false until the first Update; a target of
    // 0 would count as met at once, since 0 >= 0.
    norm = NoNorm;
    visibleProgress = 0;
    if (isCleardProgress && challengeData.isCleard) {
        Calculator::ProgressValue value;
        std::int64_t sumMax = 0;
        Calculator::GetProgressValue(value, sumMax, challengeData, nullptr);
        visibleProgress = value.MaxValue;
    }
}

// The target is stored before the early return, so a new one takes effect even when progress is
// equal. If progress goes from 5 to 3, the live value drops, the shown one stays at 5 and the
// answer is true.
bool GameMission::Update(std::int64_t progressValue, std::int64_t normValue) {
    norm = normValue;
    if (progressValue == progress) {
        return false;
    }
    progress = progressValue;
    visibleProgress = std::max(visibleProgress, progress);
    return true;
}

GameMission::ConditionType GameMission::GetConditionType() const {
    return challengeData.stageChallengeMaster ? challengeData.stageChallengeMaster->conditionType
                                              : ConditionType::score;
}

std::int64_t GameMission::calcAllProgress(std::int64_t value,
                                          std::int32_t scoreBonusRatePlayerLevel,
                                          std::int32_t scoreBonusRateItem,
                                          std::int32_t scoreBonusRateStagemap,
                                          std::int32_t challengeBonusRate) const {
    // A mission without master data also takes this branch, because GetConditionType falls back to
    // score.
    if (GetConditionType() == ConditionType::score) {
        return GameScoreRule::CalcAllScoreBonusScore(value, scoreBonusRatePlayerLevel,
                                                     scoreBonusRateItem, scoreBonusRateStagemap,
                                                     challengeBonusRate);
    }
    return WrapMath::Add64(value, CalcChallengeBonus(value, challengeBonusRate));
}

std::int64_t GameMission::CalcChallengeBonus(std::int64_t progressBase,
                                             std::int32_t challengeBonusRate) {
    // Rounded up as the score bonuses are.
    return GameScoreRule::CalcScoreBonus(progressBase, challengeBonusRate);
}

std::int64_t GameMission::getContinueProgress(std::int32_t continuePercent) const {
    // Multiplying first keeps precision, and the division then drops the fraction: a target of 150
    // at 75 percent gives 11250 / 100 = 112.
    return WrapMath::Mul64(norm, continuePercent) / 100;
}

bool GameMission::IsContinueProgress(const GameManager& gameManager, std::int32_t continuePercent,
                                     std::int32_t scoreBonusRatePlayerLevel,
                                     std::int32_t scoreBonusRateItem,
                                     std::int32_t scoreBonusRateStagemap,
                                     std::int32_t challengeBonusRate) const {
    if (IsCleard() || IsSuccess()) {
        return false;
    }
    std::int64_t value = progress;
    if (GetConditionType() == ConditionType::combo) {
        // A combo counts only while it lasts: the continue keeps the running one.
        const GameCombo* combo = gameManager.GetGameCombo();
        value = combo ? combo->ComboNum() : 0;
    }
    const std::int64_t all = calcAllProgress(value, scoreBonusRatePlayerLevel, scoreBonusRateItem,
                                             scoreBonusRateStagemap, challengeBonusRate);
    // Zero needs its own test because the threshold can be 0 as well: a target of 1 at 50 percent
    // gives 50 / 100 = 0, which no progress at all would pass.
    if (all == 0 || all >= norm) {
        return false;
    }
    return all >= getContinueProgress(continuePercent);
}

}  // namespace Zavel::Scenes::Game
