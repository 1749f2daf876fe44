/*
 * Turns a base score and a block size into points. CalcOneBlockScore is the centre: it scales the
 * base by the ability rate, adds the size bonus, applies combo and fever, and then adds the skill
 * bonus, which for very large blocks calls back into it once with a smaller size. The size bonus
 * reads a table that the constructor fills from the tuning. The rule keeps only a pointer to that
 * tuning, so it must outlive the rule and stay unchanged once the table is built. The static
 * functions need no tuning and handle shares, ability rates and final bonuses.
 */
#include "Scenes/Game/GameScoreRule.h"

#include <algorithm>
#include <limits>

#include "Scenes/Game/WrapMath.h"

namespace Zavel::Scenes::Game {

using namespace WrapMath;

GameScoreRule::GameScoreRule(const GameScoreParam& scoreParam, int sizeMaxValue)
    : param(&scoreParam), sizeMax(sizeMaxValue) {
    for (int size = 0; size < sizeMax; ++size) {
        const std::int64_t value = CalcSizeBonusAddScore(size);
        // Past the turning points the value falls, so the table can stop at the floor:
        // CalcSizeBonusScore reuses the last entry for larger sizes. Sizes without a bonus are
        // exempt, since their 0 would end the table at once.
        if (GetSizeBonusFomula(size) != ESizeBonusFormula::None &&
            value <= param->sizeBonusAddScoreMin) {
            sizeBonusAddScores.emplace_back(param->sizeBonusAddScoreMin);
            break;
        }
        sizeBonusAddScores.emplace_back(value);
    }
}

// Tested from the highest point down, because a size above point 02 is also above point 01.
GameScoreRule::ESizeBonusFormula GameScoreRule::GetSizeBonusFomula(int size) const {
    if (size > param->sizeBonusTurningPoint02Size) {
        return ESizeBonusFormula::TurningPoint02;
    }
    if (size > param->sizeBonusTurningPoint01Size) {
        return ESizeBonusFormula::TurningPoint01;
    }
    if (size >= param->sizeBonusEnableSize) {
        return ESizeBonusFormula::Normal;
    }
    return ESizeBonusFormula::None;
}

std::int64_t GameScoreRule::CalcBaseSizeBonusAddScore(int size) const {
    // Multiplies first and divides last to keep the fraction. The product is 32-bit: at rate 1000
    // it fits up to size 1465 and wraps beyond that.
    return Mul32(Mul32(size, size), param->sizeBonusAddScoreRate) / 1000;
}

// Subtracts a growing square from the peak reached at point 01. With the point at 10, an add rate
// of 1000 and a point rate of 2000, size 13 gives d = 6 and 100 - 36 = 64. Each division truncates
// by itself, so merging them would change results.
std::int32_t GameScoreRule::calcBaseSizeBonusAddScoreTurningPoint01After(std::int32_t size) const {
    const std::int32_t t1 = param->sizeBonusTurningPoint01Size;
    const std::int32_t r = param->sizeBonusAddScoreRate;
    const std::int32_t d = Mul32(param->sizeBonusTurningPoint01Rate, Sub32(size, t1)) / 1000;
    return Sub32(Mul32(Mul32(t1, t1), r) / 1000, Mul32(Mul32(d, d), r) / 1000);
}

std::int64_t GameScoreRule::CalcSizeBonusAddScore(int size) const {
    switch (GetSizeBonusFomula(size)) {
        case ESizeBonusFormula::None:
            return 0;
        case ESizeBonusFormula::Normal:
            return CalcBaseSizeBonusAddScore(size);
        case ESizeBonusFormula::TurningPoint01:
            return calcBaseSizeBonusAddScoreTurningPoint01After(size);
        case ESizeBonusFormula::TurningPoint02: {
            const std::int32_t t2 = param->sizeBonusTurningPoint02Size;
            // From point 02 the fall is linear, starting at the value the earlier formula gives
            // for that point. If that is 84 and the rate is 5000, size 14 with the point at 12
            // gives 84 - 10 = 74.
            const std::int32_t fall =
                Mul32(param->sizeBonusTurningPoint02Rate, Sub32(size, t2)) / 1000;
            return Sub32(calcBaseSizeBonusAddScoreTurningPoint01After(t2), fall);
        }
    }
    return 0;
}

// Sums over every step from the enable size to the block's size. With enable size 7, a start value
// of 500, table entries 49 and 64 for sizes 7 and 8, and 50 per step from the base, size 8 gives
// 500 + 99 + 114 = 713.
std::int64_t GameScoreRule::CalcSizeBonusScore(std::int64_t baseScore, int size) const {
    if (GetSizeBonusFomula(size) == ESizeBonusFormula::None) {
        return 0;
    }
    const std::int64_t perStep = Mul64(baseScore, param->sizeBonusBlockScoreRate) / 1000;
    const int last = static_cast<int>(sizeBonusAddScores.size()) - 1;
    std::int64_t value = param->sizeBonusBaseScore;
    for (int i = param->sizeBonusEnableSize; i <= size; ++i) {
        // The table may be shorter than the block size, and is empty when sizeMax is 0 or less;
        // then only perStep is added.
        const std::int64_t add =
            last < 0 ? 0
                     : sizeBonusAddScores[static_cast<std::size_t>(std::clamp(i, 0, last))].Value();
        value = Add64(value, Add64(add, perStep));
    }
    return value;
}

GameScoreRule::ESkillBonusFomula GameScoreRule::GetSkillBonusFomula(int size) const {
    if (size > param->skillBonusTurningPoint03Size) {
        return ESkillBonusFomula::TurningPoint03;
    }
    if (size > param->skillBonusTurningPoint02Size) {
        return ESkillBonusFomula::TurningPoint02;
    }
    if (size > param->skillBonusTurningPoint01Size) {
        return ESkillBonusFomula::TurningPoint01;
    }
    return ESkillBonusFomula::Normal;
}

std::int64_t GameScoreRule::CalcSkillBonusScore(std::int64_t score, std::int64_t baseScore,
                                                int size, int comboNum, std::int32_t comboBonus,
                                                std::int32_t feverBonus, std::int32_t abilityBonus,
                                                GameScoreType gameScoreType) const {
    const GameScoreParam::SkillBonusParam* skill = param->GetSkillBonusParam(gameScoreType);
    if (!skill) {
        return 0;
    }
    switch (GetSkillBonusFomula(size)) {
        case ESkillBonusFomula::Normal:
            return Mul64(score, skill->skillBonusNormalRate) / 1000;
        case ESkillBonusFomula::TurningPoint01:
            return Mul64(score, skill->skillBonusTurningPoint01Rate) / 1000;
        case ESkillBonusFomula::TurningPoint02: {
            // The rate drops by a fixed amount per size: 1500 with a drop of 100 is 1200 at three
            // sizes above the point. The drop is in per-mille units already, so only the product
            // with the score is divided.
            const std::int32_t rate =
                Sub32(skill->skillBonusTurningPoint01Rate,
                      Mul32(skill->skillBonusTurningPoint02Rate,
                            Sub32(size, param->skillBonusTurningPoint02Size)));
            return Mul64(score, rate) / 1000;
        }
        case ESkillBonusFomula::TurningPoint03:
            // Frozen at its value for the third turning point's size, which is not above it.
            return CalcOneBlockScore(baseScore, param->skillBonusTurningPoint03Size, comboNum,
                                     comboBonus, feverBonus, abilityBonus, gameScoreType)
                .skillBonus;
    }
    return 0;
}

// For base 100, size 8, ability 1200, combo 1100 and fever 3000, with no size or skill bonus: 120,
// then 960, 1056 and 3168. A rate below 1 is skipped and leaves the score as it is. Each step
// truncates, so their order is part of the result.
GameScoreRule::BlockScore GameScoreRule::CalcOneBlockScore(std::int64_t baseScore, int size,
                                                           int comboNum, std::int32_t comboBonus,
                                                           std::int32_t feverBonus,
                                                           std::int32_t abilityBonus,
                                                           GameScoreType gameScoreType) const {
    BlockScore result;
    std::int64_t base = baseScore;
    if (abilityBonus >= 1) {
        base = Mul64(baseScore, abilityBonus) / 1000;
    }
    // Reported as it stands before combo and fever, while the score below carries both.
    result.sizeBonus = CalcSizeBonusScore(base, size);
    std::int64_t score = Add64(result.sizeBonus, Mul64(base, size));
    if (comboBonus >= 1) {
        score = Mul64(score, comboBonus) / 1000;
    }
    if (feverBonus >= 1) {
        score = Mul64(score, feverBonus) / 1000;
    }
    // The skill bonus starts again from the unscaled base score.
    result.skillBonus = CalcSkillBonusScore(score, baseScore, size, comboNum, comboBonus,
                                            feverBonus, abilityBonus, gameScoreType);
    result.score = Add64(score, result.skillBonus);
    return result;
}

std::int64_t GameScoreRule::CalcShareScore(int count, int total, std::int64_t score) {
    if (total == 0) {
        return 0;
    }
    // Single precision is part of the rule. Scores above 16777216 may lose their low digits, so
    // even a full share of 16777217 gives 16777216; integer or double arithmetic would give other
    // totals.
    const float share = static_cast<float>(count) / static_cast<float>(total);
    const float product = share * static_cast<float>(score);
    // A float beyond the 64-bit range has no integer; it is held at the ends.
    constexpr float limit = 9.2233720368547758e18f;
    // Negated so that NaN also enters this branch and gives 0. The limit is 2 to the power 63, one
    // more than the largest integer, so a product equal to it is already out of range.
    if (!(product < limit)) {
        return product != product ? 0 : std::numeric_limits<std::int64_t>::max();
    }
    if (product < -limit) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(product);
}

// Each matching entry adds up, and both bounds include their own size. With a block bonus of 100,
// an upper entry of 50 from size 10 and an under entry of 30 up to size 5, an explosion of size 12
// gives 1150.
std::int32_t GameScoreRule::CalcAbilityBonus(std::int32_t blockScoreBonus, bool isExplosion,
                                             int size,
                                             std::span<const ScoreBonusOnExplosionSize> upper,
                                             std::span<const ScoreBonusOnExplosionSize> under) {
    std::int32_t bonus = blockScoreBonus;
    if (isExplosion) {
        for (const auto& entry : upper) {
            if (entry.NormExplosionSize() <= size) {
                bonus = Add32(bonus, entry.BlockScoreBonus());
            }
        }
        for (const auto& entry : under) {
            if (entry.NormExplosionSize() >= size) {
                bonus = Add32(bonus, entry.BlockScoreBonus());
            }
        }
    }
    return Add32(1000, bonus);
}

std::int64_t GameScoreRule::CalcScoreBonus(std::int64_t scoreBase, std::int32_t scoreBonusRate) {
    const std::int64_t product = Mul64(scoreBase, scoreBonusRate);
    const std::int64_t quotient = product / 1000;
    // Division truncates toward zero, which is already the ceiling for a negative product, so only
    // a positive remainder adds one: 1001 at rate 50 is 50050 and gives 51, while -1001 gives -50.
    return product % 1000 > 0 ? quotient + 1 : quotient;
}

std::int64_t GameScoreRule::CalcAllScoreBonusScore(std::int64_t score,
                                                   std::int32_t scoreBonusRatePlayerLevel,
                                                   std::int32_t scoreBonusRateItem,
                                                   std::int32_t scoreBonusRateStagemap,
                                                   std::int32_t challengeBonusRate) {
    std::int64_t all = score;
    // Each bonus is rounded up separately, so summing the rates first could give less. A score of
    // 1001 with rates 50, 100 and 0 becomes 1001 + 51 + 101 = 1153, and a challenge rate of 100
    // adds 116 for 1269.
    all = Add64(all, CalcScoreBonus(score, scoreBonusRatePlayerLevel));
    all = Add64(all, CalcScoreBonus(score, scoreBonusRateItem));
    all = Add64(all, CalcScoreBonus(score, scoreBonusRateStagemap));
    return Add64(all, CalcScoreBonus(all, challengeBonusRate));
}

}  // namespace Zavel::Scenes::Game
