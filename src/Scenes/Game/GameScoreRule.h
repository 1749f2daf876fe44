#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Common/Utility/CryptoInt.h"
#include "Common/Utility/CryptoLong.h"
#include "Scenes/Game/GameScoreParam.h"
#include "Scenes/Game/GameScoreType.h"

namespace Zavel::Scenes::Game {

// The score's formulas on plain numbers, free of the board and the play, so that a check of a
// reported score can run the very rule the client ran. Rates are per mille; every division
// truncates toward zero except the server bonus rates, which round up. The steps the tuning
// defines in 32 bits wrap as 32-bit values; the rest is 64-bit.
class GameScoreRule {
public:
    using ESizeBonusFormula = GameScoreParam::ESizeBonusFormula;
    using ESkillBonusFomula = GameScoreParam::ESkillBonusFomula;

    struct BlockScore {
        std::int64_t score = 0;
        std::int64_t sizeBonus = 0;
        std::int64_t skillBonus = 0;
    };

    // A per-mille block-score bonus of exploding blocks from a size up or down.
    class ScoreBonusOnExplosionSize {
    public:
        ScoreBonusOnExplosionSize(std::int32_t normExplosionSize, std::int32_t blockScoreBonus)
            : normExplosionSizeValue(normExplosionSize), blockScoreBonusValue(blockScoreBonus) {}
        std::int32_t NormExplosionSize() const { return normExplosionSizeValue.Value(); }
        std::int32_t BlockScoreBonus() const { return blockScoreBonusValue.Value(); }

    private:
        Zavel::Common::Utility::CryptoInt normExplosionSizeValue;
        Zavel::Common::Utility::CryptoInt blockScoreBonusValue;
    };

    // Builds the add-score table for the board's largest size.
    GameScoreRule(const GameScoreParam& param, int sizeMax);

    const GameScoreParam& Param() const { return *param; }
    int SizeMax() const { return sizeMax; }
    const std::vector<Zavel::Common::Utility::CryptoLong>& SizeBonusAddScores() const {
        return sizeBonusAddScores;
    }

    ESizeBonusFormula GetSizeBonusFomula(int size) const;
    std::int64_t CalcBaseSizeBonusAddScore(int size) const;
    std::int64_t CalcSizeBonusAddScore(int size) const;
    std::int64_t CalcSizeBonusScore(std::int64_t baseScore, int size) const;
    ESkillBonusFomula GetSkillBonusFomula(int size) const;
    std::int64_t CalcSkillBonusScore(std::int64_t score, std::int64_t baseScore, int size,
                                     int comboNum, std::int32_t comboBonus, std::int32_t feverBonus,
                                     std::int32_t abilityBonus, GameScoreType gameScoreType) const;
    BlockScore CalcOneBlockScore(std::int64_t baseScore, int size, int comboNum,
                                 std::int32_t comboBonus, std::int32_t feverBonus,
                                 std::int32_t abilityBonus, GameScoreType gameScoreType) const;

    // The count's share of a mixed block's score, as the float product the rule prescribes.
    static std::int64_t CalcShareScore(int count, int total, std::int64_t score);
    // 1000 + the bonus; the explosion-size entries count only for an exploding block.
    static std::int32_t CalcAbilityBonus(std::int32_t blockScoreBonus, bool isExplosion, int size,
                                         std::span<const ScoreBonusOnExplosionSize> upper,
                                         std::span<const ScoreBonusOnExplosionSize> under);
    // The ceiling of scoreBase × rate / 1000, for either sign.
    static std::int64_t CalcScoreBonus(std::int64_t scoreBase, std::int32_t scoreBonusRate);
    // The three rates each on the plain score, then the challenge rate on that sum.
    static std::int64_t CalcAllScoreBonusScore(std::int64_t score,
                                               std::int32_t scoreBonusRatePlayerLevel,
                                               std::int32_t scoreBonusRateItem,
                                               std::int32_t scoreBonusRateStagemap,
                                               std::int32_t challengeBonusRate);

private:
    std::int32_t calcBaseSizeBonusAddScoreTurningPoint01After(std::int32_t size) const;

    const GameScoreParam* param;
    int sizeMax;
    std::vector<Zavel::Common::Utility::CryptoLong> sizeBonusAddScores;
};

}  // namespace Zavel::Scenes::Game
