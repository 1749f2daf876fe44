#pragma once

#include <cstdint>
#include <limits>

#include "Common/Network/Http/Protocol/Data/StageData.h"

namespace Zavel::Scenes::Game {

class GameManager;

// One challenge of the stage with its live progress. The shown progress never falls, while the
// live one follows the calculator and may, which is how a met clear challenge can be lost again.
class GameMission {
public:
    using StageChallengeData =
        ::Zavel::Common::Network::Http::Protocol::Data::StageData::StageChallengeData;
    using ConditionType = ::Zavel::Common::Master::Data::StageChallengeMaster::ConditionType;
    static constexpr std::int64_t NoNorm = std::numeric_limits<std::int64_t>::max();

    // isCleardProgress: a challenge met in an earlier play shows full at once.
    void Init(StageChallengeData challengeData, bool isCleardProgress);
    // The target is always taken; the answer is whether the progress changed.
    bool Update(std::int64_t progress, std::int64_t norm);

    const StageChallengeData& ChallengeData() const { return challengeData; }
    ConditionType GetConditionType() const;
    bool IsCleard() const { return challengeData.isCleard; }
    std::int64_t Progress() const { return progress; }
    std::int64_t VisibleProgress() const { return visibleProgress; }
    std::int64_t Norm() const { return norm; }
    bool IsSuccess() const { return CheckSuccess(progress, norm); }
    bool IsVisibleSuccess() const { return CheckSuccess(visibleProgress, norm); }
    static bool CheckSuccess(std::int64_t progress, std::int64_t norm) { return progress >= norm; }

    // The progress with the score bonuses (a score challenge) or the challenge bonus added.
    std::int64_t CalcAllProgress(std::int32_t scoreBonusRatePlayerLevel,
                                 std::int32_t scoreBonusRateItem,
                                 std::int32_t scoreBonusRateStagemap,
                                 std::int32_t challengeBonusRate) const {
        return calcAllProgress(progress, scoreBonusRatePlayerLevel, scoreBonusRateItem,
                               scoreBonusRateStagemap, challengeBonusRate);
    }
    std::int64_t calcAllProgress(std::int64_t value, std::int32_t scoreBonusRatePlayerLevel,
                                 std::int32_t scoreBonusRateItem,
                                 std::int32_t scoreBonusRateStagemap,
                                 std::int32_t challengeBonusRate) const;
    static std::int64_t CalcChallengeBonus(std::int64_t progressBase,
                                           std::int32_t challengeBonusRate);
    std::int64_t getContinueProgress(std::int32_t continuePercent) const;
    // Close enough, with the bonuses, to offer a continue for it: within the percent of the
    // target and not yet at it.
    bool IsContinueProgress(const GameManager& gameManager, std::int32_t continuePercent,
                            std::int32_t scoreBonusRatePlayerLevel, std::int32_t scoreBonusRateItem,
                            std::int32_t scoreBonusRateStagemap,
                            std::int32_t challengeBonusRate) const;

private:
    StageChallengeData challengeData;
    std::int64_t progress = 0;
    std::int64_t visibleProgress = 0;
    std::int64_t norm = NoNorm;
};

}  // namespace Zavel::Scenes::Game
