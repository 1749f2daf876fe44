/*
 * Checks the score arithmetic against literal results: the size bonus by region, a block's score
 * under its rates, shares of a score, and the server's bonus rates. The size and block tests build
 * a GameScoreRule from a GameScoreParam and a largest size; the share and server bonus functions
 * are static and need no rule. The size bonus sums a table of add scores indexed by size, and the
 * one-block score builds on that bonus. Rates are in thousandths and results are whole numbers, so
 * the place where a fraction is dropped shows in the expected values.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Scenes/Game/GameScoreRule.h"
#include "tests/game/ScoreTuning.h"

namespace {

using namespace Zavel::Scenes::Game;
using Formula = GameScoreParam::ESizeBonusFormula;
using SkillFormula = GameScoreParam::ESkillBonusFomula;

// The bonus accumulates from size 3: the base score 500, then for each size its add score plus 10,
// which is 100 thousandths of the block score 100. Size 5 gives 500 + (27 + 48 + 75) + 3 × 10 =
// 680.
TEST(ScoreRuleTest, SizeBonusCoversEveryFormulaRegion) {
    const GameScoreParam param = ScoreTuning::Make();
    const GameScoreRule rule(param, 99);
    struct Row {
        int size;
        Formula formula;
        std::int64_t addScore;
        std::int64_t sizeBonus;  // for a base score of 100
    };
    // Between 10 and 15 the add scores fit 300 − 3 × n², where n is 1.5 times the steps past 10,
    // truncated. Size 12 gives 300 − 3 × 3² = 273; at size 15, 7.5 is cut to 7 and gives 153.
    const std::vector<Row> rows = {
        {2, Formula::None, 0, 0},       // not even the base score
        {3, Formula::Normal, 27, 537},  // the base score and one step
        {5, Formula::Normal, 75, 680},
        {10, Formula::Normal, 300, 1720},
        {11, Formula::TurningPoint01, 297, 2027},
        {12, Formula::TurningPoint01, 273, 2310},
        {15, Formula::TurningPoint01, 153, 2937},
        {16, Formula::TurningPoint02, 149, 3096},
        {48, Formula::TurningPoint02, 21, 6072},
        {49, Formula::TurningPoint02, 17, 6102},   // the table's floor entry
        {60, Formula::TurningPoint02, -27, 6432},  // every size on adds the floor
    };
    for (const auto& row : rows) {
        EXPECT_EQ(rule.GetSizeBonusFomula(row.size), row.formula) << row.size;
        // The add score is checked without the floor: size 60 gives 153 − 4 × 45 = −27. The bonus
        // uses 20 there instead, so size 60 gets 6102 + 11 × (20 + 10) = 6432.
        EXPECT_EQ(rule.CalcSizeBonusAddScore(row.size), row.addScore) << row.size;
        EXPECT_EQ(rule.CalcSizeBonusScore(100, row.size), row.sizeBonus) << row.size;
    }
    // Indexes are sizes, so 50 entries cover 0 to 49. The assertion stops the test before back()
    // and [48] read a table of another length.
    ASSERT_EQ(rule.SizeBonusAddScores().size(), 50u);
    EXPECT_EQ(rule.SizeBonusAddScores().back().Value(), 20);
    EXPECT_EQ(rule.SizeBonusAddScores()[48].Value(), 21);
}

// Size 4 gives 16 × 1250 / 1000 = 20, equal to the floor, and must end the table. If the table
// ended only below the floor, sizes 5 and 6 would add 31 and 45, and the last sum would be 596
// instead of 560.
TEST(ScoreRuleTest, AddScoreTableStopsAtTheFloorEqualityIncluded) {
    GameScoreParam param;
    param.sizeBonusEnableSize = 4;
    // Both turning points lie far above the sizes used, which keeps those sizes on the quadratic
    // formula.
    param.sizeBonusTurningPoint01Size = 50;
    param.sizeBonusTurningPoint02Size = 60;
    param.sizeBonusAddScoreRate = 1250;  // size 4 adds exactly 20
    const GameScoreRule rule(param, 99);
    std::vector<std::int64_t> table;
    for (const auto& entry : rule.SizeBonusAddScores()) {
        table.push_back(entry.Value());
    }
    EXPECT_EQ(table, (std::vector<std::int64_t>{0, 0, 0, 0, 20}));
    // Size 6 adds the floor for sizes 4, 5 and 6.
    EXPECT_EQ(rule.CalcSizeBonusScore(0, 6), 500 + 3 * 20);

    // A board whose sizes stop first ends the table there; an empty one adds nothing.
    EXPECT_EQ(GameScoreRule(param, 2).SizeBonusAddScores().size(), 2u);
    // The base score of 500 does not depend on the table having entries.
    EXPECT_EQ(GameScoreRule(param, 0).CalcSizeBonusScore(100, 5), 500);
}

TEST(ScoreRuleTest, ThirtyTwoBitStepsWrapInsteadOfOverflowing) {
    GameScoreParam param;
    param.sizeBonusAddScoreRate = 2147483647;
    param.sizeBonusTurningPoint01Size = 100;
    param.sizeBonusTurningPoint02Size = 100;
    const GameScoreRule rule(param, 0);
    // 3 × 3 × (2³¹ − 1) wraps to 2147483639 as a 32-bit product.
    EXPECT_EQ(rule.CalcBaseSizeBonusAddScore(3), 2147483639 / 1000);
    // 4 × (2³¹ − 1) wraps to −4, and integer division truncates toward zero, so the result is 0. A
    // 64-bit product would give 8589934.
    EXPECT_EQ(rule.CalcBaseSizeBonusAddScore(2), -4 / 1000);
}

// The ability rate scales the base first, then the combo and fever rates scale the sum of block
// score and size bonus. With ability 1015, 100 becomes 101, 101 × 5 + 680 is 1185, and 1.5 times
// that, 1777.5, is cut to 1777.
TEST(ScoreRuleTest, OneBlockScoreScalesByAbilityComboFeverAndSkill) {
    const GameScoreParam param = ScoreTuning::Make();
    const GameScoreRule rule(param, 99);
    struct Row {
        const char* name;
        std::int64_t base;
        int size;
        // In thousandths; 0 leaves the score unscaled, just as 1000 does.
        std::int32_t combo, fever, ability;
        GameScoreType type;
        std::int64_t score, sizeBonus, skillBonus;
    };
    const auto normal = GameScoreType::Normal;
    const auto skill = GameScoreType::SkillDelete01;
    // The skill bonus is a share of block score plus size bonus: size 7 gives 30 % of 700 + 955,
    // 496.5 cut to 496. Above size 10 the amount is frozen, not the rate: size 12 keeps the 544 of
    // size 10, where 20 % of its own 3510 would be 702.
    const std::vector<Row> rows = {
        {"plain", 100, 5, 1000, 0, 1000, normal, 1180, 680, 0},
        {"no rates", 100, 5, 0, 0, 0, normal, 1180, 680, 0},
        {"combo 1.5", 100, 5, 1500, 0, 1000, normal, 1770, 680, 0},
        {"ability 1.015 truncates the base", 100, 5, 1500, 0, 1015, normal, 1777, 680, 0},
        {"fever triples", 100, 5, 1000, 3000, 1000, normal, 3540, 680, 0},
        {"below the size bonus", 100, 2, 1000, 0, 1000, normal, 200, 0, 0},
        {"skill, normal rate", 100, 5, 1000, 0, 1000, skill, 1416, 680, 236},
        {"skill, first turning point", 100, 7, 1000, 0, 1000, skill, 2151, 955, 496},
        {"skill, falling rate", 100, 9, 1000, 0, 1000, skill, 2887, 1410, 577},
        {"skill at the third turning point", 100, 10, 1000, 0, 1000, skill, 3264, 1720, 544},
        {"skill above it is frozen", 100, 12, 1000, 0, 1000, skill, 4054, 2310, 544},
        {"skill far above it", 100, 20, 1000, 0, 1000, skill, 6236, 3692, 544},
        {"unauthored skill", 100, 5, 1000, 0, 1000, GameScoreType::SkillDelete02, 1180, 680, 0},
    };
    for (const auto& row : rows) {
        const auto result = rule.CalcOneBlockScore(row.base, row.size, 0, row.combo, row.fever,
                                                   row.ability, row.type);
        EXPECT_EQ(result.score, row.score) << row.name;
        EXPECT_EQ(result.sizeBonus, row.sizeBonus) << row.name;
        EXPECT_EQ(result.skillBonus, row.skillBonus) << row.name;
    }
    // A turning point's own size still belongs to the region before it, so size 5 is Normal.
    EXPECT_EQ(rule.GetSkillBonusFomula(5), SkillFormula::Normal);
    EXPECT_EQ(rule.GetSkillBonusFomula(11), SkillFormula::TurningPoint03);
}

// As a float, 100000001 becomes 100000000 and 3/5 lies just above 0.6. Their product, about
// 60000002.4, falls where floats are 4 apart and becomes 60000004. A total of 0 yields 0 rather
// than a division by zero.
TEST(ScoreRuleTest, MixedShareIsAFloatProductTruncated) {
    struct Row {
        int count, total;
        std::int64_t score, share;
    };
    const std::vector<Row> rows = {
        {3, 4, 1001, 750},
        {1, 4, 1001, 250},
        // The float product, not the exact one (33333333 and 60000000).
        {1, 3, 100000001, 33333334},
        {3, 5, 100000001, 60000004},
        {1, 1, -7, -7},
        {1, 0, 50, 0},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(GameScoreRule::CalcShareScore(row.count, row.total, row.score), row.share)
            << row.count << "/" << row.total << " of " << row.score;
    }
}

// Rounding goes toward positive infinity, not away from zero: 1.001 becomes 2, −1.001 becomes −1
// and −0.001 becomes 0.
TEST(ScoreRuleTest, ServerBonusRatesRoundUpForEitherSign) {
    struct Row {
        std::int64_t base;
        std::int32_t rate;
        std::int64_t bonus;
    };
    const std::vector<Row> rows = {
        {1001, 1, 2},   {1000, 1, 1}, {999, 1, 1}, {-1500, 1000, -1500}, {-1, 1, 0},
        {-1001, 1, -1}, {1, -1, 0},   {0, 50, 0},  {1500, 0, 0},         {12345, 150, 1852},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(GameScoreRule::CalcScoreBonus(row.base, row.rate), row.bonus)
            << row.base << " × " << row.rate;
    }
    // Three rates on the plain score, the challenge rate on their sum (compounding would give
    // 14641).
    EXPECT_EQ(GameScoreRule::CalcAllScoreBonusScore(10000, 100, 100, 100, 100), 14300);
    // The first three rates make 10000 + 1000 + 500 = 11500, and the last adds 20 % of that, 2300.
    // Taken from the plain score it would add 2000 and give 13500.
    EXPECT_EQ(GameScoreRule::CalcAllScoreBonusScore(10000, 100, 50, 0, 200), 13800);
    EXPECT_EQ(GameScoreRule::CalcAllScoreBonusScore(1001, 0, 0, 0, 0), 1001);
}

}  // namespace
