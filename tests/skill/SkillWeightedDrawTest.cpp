/*
 * Checks how a list of weighted candidates gives a value: drawn by weight, chosen by level, or
 * read as a plain minimum and maximum, and how a category rule applies by its chance. Draws use
 * the shared generator, so the tests that count outcomes seed it first and get the same result on
 * every run.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "Scenes/Game/Skill/SkillParamBase.h"
#include "Scenes/Game/Skill/SkillSelectParam.h"
#include "engine/core/random.h"

namespace Zavel::Scenes::Game::Skill {
namespace {

using ArrayInt = SkillParamBase::ArrayInt;

// How often each candidate comes out of n seeded draws.
std::vector<int> Counts(const ArrayInt& list, int n) {
    engine::Random::SeedShared(11);
    std::vector<int> counts(list.num.size(), 0);
    for (int i = 0; i < n; ++i) {
        const int value = list.GetNum();
        for (std::size_t k = 0; k < list.num.size(); ++k) {
            // A value is credited to the first candidate that has it, so the lists passed in need
            // distinct numbers.
            if (list.num[k].num == value) {
                ++counts[k];
                break;
            }
        }
    }
    return counts;
}

TEST(SkillWeightedDraw, WeightsDecideWhichCandidateComesOut) {
    struct Row {
        ArrayInt list;
        std::vector<int> counts;  // over 400 draws; -1: not checked exactly
    };
    const std::vector<Row> rows = {
        {{{{7, 0}}}, {400}},              // the only candidate, weight 0
        {{{{1, 0}, {2, 0}}}, {400, 0}},   // every weight 0: the first
        {{{{1, 0}, {2, 5}}}, {0, 400}},   // weight 0 is never drawn
        {{{{1, -4}, {2, 1}}}, {0, 400}},  // a negative weight counts as 0
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Counts(row.list, 400), row.counts);
    }
    // Weights 1 and 3 give the second candidate 3 draws in 4, hence 0.75.
    const auto oneToThree = Counts({{{1, 1}, {2, 3}}}, 4000);
    EXPECT_NEAR(oneToThree[1] / 4000.0, 0.75, 0.03);
    EXPECT_EQ(ArrayInt{}.GetNum(), 0);
    // The argument limits the draw to the first candidates of the list: with 0 there are none and
    // the result is 0, as for an empty list.
    EXPECT_EQ((ArrayInt{{{4, 1}, {5, 1}}}.GetNum(0)), 0);
}

TEST(SkillWeightedDraw, ASingleCandidateDrawsNothingFromTheSharedGenerator) {
    engine::Random::SeedShared(5);
    EXPECT_EQ((ArrayInt{{{3, 9}}}.GetNum()), 3);
    // Limited to its first candidate, this list also counts as a single one.
    EXPECT_EQ((ArrayInt{{{3, 9}, {4, 9}}}.GetNum(1)), 3);
    // Seeded alike, the generator gives the same next number only if neither call above has
    // advanced it.
    const auto next = engine::Random::Shared().NextUInt32();
    engine::Random::SeedShared(5);
    EXPECT_EQ(engine::Random::Shared().NextUInt32(), next);
}

// Two full 32-bit weights overflow a 32-bit sum; both must still come out about evenly.
TEST(SkillWeightedDraw, WeightsSumPast32Bits) {
    // The three weights add up to 6442450941, beyond even an unsigned 32-bit sum.
    const auto counts = Counts({{{1, INT_MAX}, {2, INT_MAX}, {3, INT_MAX}}}, 3000);
    for (int count : counts) {
        EXPECT_NEAR(count / 3000.0, 1.0 / 3.0, 0.04);
    }
}

TEST(SkillWeightedDraw, LevelsClampToTheFirstAndLastList) {
    // Levels count from 1: level 2 reads the second list and gives 20. Levels -3 and 0 fall back
    // to the first list, and 99 to the last.
    const std::vector<ArrayInt> levels = {{{{10, 1}}}, {{{20, 1}}}, {{{30, 1}}}};
    struct Row {
        int level;
        int value;
    };
    for (const Row& row :
         std::vector<Row>{{-3, 10}, {0, 10}, {1, 10}, {2, 20}, {3, 30}, {99, 30}}) {
        EXPECT_EQ(SkillParamBase::GetNumFromArray(levels, row.level), row.value) << row.level;
    }
    EXPECT_EQ(SkillParamBase::GetNumFromArray(std::vector<ArrayInt>{}, 2), 0);
    EXPECT_EQ(SkillParamBase::GetNumFromArray(std::vector<ArrayInt>{ArrayInt{}}, 1), 0);
}

TEST(SkillWeightedDraw, RangesIgnoreWeights) {
    // The 4.0 has weight 0 and could not be drawn beside a weighted candidate, yet it is still the
    // maximum.
    const SkillParamBase::ArrayFloat radii{{{2.5f, 0}, {-1.0f, 5}, {4.0f, 0}}};
    EXPECT_FLOAT_EQ(radii.GetMin(), -1.0f);
    EXPECT_FLOAT_EQ(radii.GetMax(), 4.0f);
    const auto range = radii.GetRangeValue();
    ASSERT_TRUE(range);
    EXPECT_FLOAT_EQ((*range)[SkillParamBase::ArrayFloat::RangeIndexMin], -1.0f);
    EXPECT_FLOAT_EQ((*range)[SkillParamBase::ArrayFloat::RangeIndexMax], 4.0f);
    // An empty list has no range at all, while its maximum alone falls back to 0.
    EXPECT_FALSE(SkillParamBase::ArrayFloat{}.GetRangeValue());
    EXPECT_EQ(ArrayInt{}.GetMax(), 0);
}

TEST(SkillWeightedDraw, CategoryRulesApplyByTheirChance) {
    using ProbCharas = SkillSelectParamBlockRandom::ProbCharas;
    engine::Random::SeedShared(2);
    // A chance of 10000 always applies and one of 0 never does. Names must match in full: "hero2"
    // is not "hero".
    const ProbCharas always{std::vector<std::string>{"hero", "rival"}, 10000};
    const ProbCharas never{std::vector<std::string>{"hero"}, 0};
    const ProbCharas empty{std::vector<std::string>{}, 10000};
    const ProbCharas missing{std::nullopt, 10000};
    for (int i = 0; i < 50; ++i) {
        EXPECT_TRUE(always.CheckProb("rival"));
        EXPECT_FALSE(always.CheckProb("hero2"));
        EXPECT_FALSE(never.CheckProb("hero"));
        EXPECT_FALSE(empty.CheckProb("hero"));
        EXPECT_FALSE(missing.CheckProb("hero"));
    }
    // CheckChara looks only at the names, so it matches even where the chance is 0.
    EXPECT_TRUE(never.CheckChara("hero"));
}

}  // namespace
}  // namespace Zavel::Scenes::Game::Skill
