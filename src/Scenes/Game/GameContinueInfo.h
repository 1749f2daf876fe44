/*
 * Carries a set of figures for the continue offer and the score bonuses from one Init call to
 * their readers. The rates and the continue's cost and time have no other setter, while the high
 * scores are public and can change later.
 */
#pragma once

#include <cstdint>

#include "Common/Utility/CryptoInt.h"

namespace Zavel::Scenes::Game {

// What a continue costs and gives, the server's score-bonus rates (per mille) and the high
// scores the continue offer compares against.
class GameContinueInfo {
public:
    // Six 32-bit values are followed by three 64-bit ones, so two swapped arguments of the same
    // width still compile; check the order at each call.
    void Init(std::int32_t scoreBonusRatePlayerLevelValue, std::int32_t scoreBonusRateItemValue,
              std::int32_t scoreBonusRateStagemapValue, std::int32_t challengeBonusRateValue,
              std::int32_t continueGemValue, std::int32_t continueTimeValue,
              std::int64_t playerHighScore, std::int64_t playerHighScoreCharaCard,
              std::int64_t rankingHighScore) {
        scoreBonusRatePlayerLevel = scoreBonusRatePlayerLevelValue;
        scoreBonusRateItem = scoreBonusRateItemValue;
        scoreBonusRateStagemap = scoreBonusRateStagemapValue;
        challengeBonusRate = challengeBonusRateValue;
        continueGem = continueGemValue;
        continueTime.Value(continueTimeValue);
        PlayerHighScore = playerHighScore;
        PlayerHighScoreCharaCard = playerHighScoreCharaCard;
        RankingHighScore = rankingHighScore;
    }

    // The score-bonus rates are handed out undivided, so the reader has to divide by 1000: a rate
    // of 150 is 15 percent, or 300 on a score of 2000.
    std::int32_t ScoreBonusRatePlayerLevel() const { return scoreBonusRatePlayerLevel; }
    std::int32_t ScoreBonusRateItem() const { return scoreBonusRateItem; }
    std::int32_t ScoreBonusRateStagemap() const { return scoreBonusRateStagemap; }
    std::int32_t ChallengeBonusRate() const { return challengeBonusRate; }
    std::int32_t ContinueGem() const { return continueGem; }
    // Seconds a continue adds.
    std::int32_t ContinueTime() const { return continueTime.Value(); }

    // Settable: the continue offer may raise them during the play.
    std::int64_t PlayerHighScore = 0;
    // Calling Init again overwrites all three high scores, including any value raised since the
    // first call.
    std::int64_t PlayerHighScoreCharaCard = 0;
    std::int64_t RankingHighScore = 0;

private:
    std::int32_t scoreBonusRatePlayerLevel = 0;
    std::int32_t scoreBonusRateItem = 0;
    std::int32_t scoreBonusRateStagemap = 0;
    std::int32_t challengeBonusRate = 0;
    std::int32_t continueGem = 0;
    Zavel::Common::Utility::CryptoInt continueTime{0};
};

}  // namespace Zavel::Scenes::Game
