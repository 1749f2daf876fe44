/*
 * Checks how PuzzleChallengeCalculator turns a play's totals and a challenge's text into a current
 * value, a target and a percentage. Challenge and Stage build the master data, and Totals holds
 * one set of play totals to measure against. GetProgressValue measures a single challenge;
 * CalculateProgressData works through a stage's list, keeps the clear challenge apart from the
 * stars and carries the last cumulative target from one star to the next. A server sum adds to
 * cumulative conditions only, and a null totals pointer leaves just that sum.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Scenes/Common/PuzzleChallenge/PuzzleChallengeCalculator.h"

namespace {

using Zavel::Common::Master::Data::StageChallengeMaster;
using Zavel::Common::Master::Data::StageMaster;
using Zavel::Common::Utility::CryptoInt;
using Zavel::Scenes::Common::PuzzleChallenge::PuzzleChallengeCalculator;
using Calc = PuzzleChallengeCalculator;
using Condition = StageChallengeMaster::ConditionType;
using Type = StageChallengeMaster::ChallengeType;
using Counts = std::vector<std::pair<std::int32_t, CryptoInt>>;

// The target reported when the text cannot be read or the boss master is absent: a total would
// have to reach the largest signed 64-bit value.
constexpr std::int64_t kUnreachable = std::numeric_limits<std::int64_t>::max();

// The layout of text depends on the condition: a lone target as in "300", or a size or chain
// length followed by a second number as in "5,3". The server's sum is passed as text too.
Calc::StageChallengeData Challenge(Condition condition, std::string text, Type type = Type::star,
                                   std::string serverSum = {}) {
    Calc::StageChallengeData data;
    data.stageChallengeMaster.emplace();
    data.stageChallengeMaster->challengeType = type;
    data.stageChallengeMaster->conditionType = condition;
    data.stageChallengeMaster->conditionData = std::move(text);
    data.challengeConditionDataValue = std::move(serverSum);
    return data;
}

// Keeps the rows in the order given, so the chains of Totals (10, 12, 9) reach the calculator
// unsorted.
Counts Make(std::vector<std::pair<int, int>> rows) {
    Counts counts;
    for (auto [key, count] : rows) {
        counts.emplace_back(key, CryptoInt{count});
    }
    return counts;
}

// Sizes 3 x4, 5 x2, 7 x1; chains of 10 x3, 12 x1, 9 x5; mid boss sizes 4 x2, 6 x1.
struct Totals {
    Counts sizes = Make({{3, 4}, {5, 2}, {7, 1}});
    Counts chains = Make({{10, 3}, {12, 1}, {9, 5}});
    Counts midBoss = Make({{4, 2}, {6, 1}});
    Calc::ProgressAddData data;

    Totals() {
        // This and the total below exceed a signed 32-bit integer, so a narrowed total would fail
        // the rows that expect them whole.
        data.Score = 5'000'000'000;
        data.TotalEraseSize = 3'000'000'000;
        data.SkillUseCount = 2;
        data.FeverCount = 3;
        data.MaxComboCount = 17;
        data.Coin = 250;
        data.Exp = 6;
        data.DeleteSizeDictionary = sizes;
        data.ChainCountDictionary = chains;
        data.BossGauge = 4321;
        data.MidBossDeleteSizeDictionary = midBoss;
    }
};

TEST(PuzzleChallengeCalculatorTest, EachConditionMeasuresItsTotalAgainstItsTarget) {
    // now and max are the values expected with the play's totals. nowWithoutPlay is what remains
    // when the totals pointer is null; max must be the same in both cases.
    struct Row {
        Condition condition;
        std::string text;
        std::string serverSum;
        std::int64_t now;
        std::int64_t max;
        std::int64_t nowWithoutPlay;
    };
    // Worked from Totals: erase_size "5,3" counts sizes 5 and 7, 2 + 1 = 3. erase_size_sum "3,20"
    // counts 4 + 2 + 1 = 7 and adds the server's 11 to make 18. chain_count "10,3" counts 3 + 1 =
    // 4, while the exact kind sees only the 3 chains of 10. erase_size_total_exactly "3,12"
    // multiplies, 3 × 4 = 12.
    const std::vector<Row> rows = {
        {Condition::score, "1500000", "", 5'000'000'000, 1'500'000, 0},
        {Condition::erase_total_size, "100", "", 3'000'000'000, 100, 0},
        {Condition::erase_total_size_sum, "9000000000", "40", 3'000'000'040, 9'000'000'000, 40},
        // At or above the size, not only the size.
        {Condition::erase_size, "5,3", "", 3, 3, 0},
        {Condition::erase_size_sum, "3,20", "11", 18, 20, 11},
        {Condition::erase_count_sum, "30", "", 7, 30, 0},
        {Condition::skill, "2", "", 2, 2, 0},
        {Condition::skil_sum, "9", "5", 7, 9, 5},
        {Condition::fever, "4", "", 3, 4, 0},
        {Condition::fever_sum, "4", "", 3, 4, 0},
        {Condition::coin, "300", "", 250, 300, 0},
        {Condition::exp_sum, "10", "1", 7, 10, 1},
        {Condition::chain_count, "10,3", "", 4, 3, 0},
        {Condition::combo, "20", "", 17, 20, 0},
        {Condition::erase_size_exactly, "5,2", "", 2, 2, 0},
        {Condition::chain_count_exactly, "10,3", "", 3, 3, 0},
        {Condition::erase_size_total_exactly, "3,12", "", 12, 12, 0},
        {Condition::coin_total_exactly, "250", "", 250, 250, 0},
        {Condition::skill_dont_use, "", "", 0, 1, 0},
        // Cumulative only: an ordinary kind ignores a server sum.
        {Condition::coin, "300", "77", 250, 300, 0},
        // Unreadable texts give a target no play reaches.
        {Condition::score, "1,5", "", 5'000'000'000, kUnreachable, 0},
        {Condition::erase_size, "x,3", "", 0, 3, 0},
        {Condition::chain_count, "10", "", 4, kUnreachable, 0},
    };
    Totals totals;
    // skill_dont_use has a fixed target of 1 and reads 0 both with the two skill uses of Totals
    // and without a play. In the two-part texts, an unreadable size ("x,3") leaves the target at 3
    // and drops the count to 0, whereas a missing second number ("10") keeps the count and makes
    // the target unreachable.
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(static_cast<int>(row.condition)) + " '" + row.text + "'");
        const auto challenge = Challenge(row.condition, row.text, Type::star, row.serverSum);
        Calc::ProgressValue value;
        std::int64_t sumMax = -1;
        Calc::GetProgressValue(value, sumMax, challenge, &totals.data);
        EXPECT_EQ(value.NowValue, row.now);
        EXPECT_EQ(value.MaxValue, row.max);
        // The same value object is filled again, so the call has to overwrite the earlier numbers
        // rather than add to them.
        Calc::GetProgressValue(value, sumMax, challenge, nullptr);
        EXPECT_EQ(value.NowValue, row.nowWithoutPlay);
        EXPECT_EQ(value.MaxValue, row.max);
    }
}

// A boss compares BossGauge with its master's hp. A mid boss adds up size times count over its own
// dictionary and compares that with the number in the mid boss master's text, not with the
// challenge's text.
TEST(PuzzleChallengeCalculatorTest, BossesMeasureTheirGaugeAndErasures) {
    Totals totals;
    auto boss = Challenge(Condition::boss, "", Type::clear);
    auto midBoss = Challenge(Condition::mid_boss, "", Type::clear);
    Calc::ProgressValue value;
    std::int64_t sumMax = -1;
    // No master: never met.
    Calc::GetProgressValue(value, sumMax, boss, &totals.data);
    EXPECT_EQ(value.MaxValue, kUnreachable);
    boss.bossMaster.emplace().hp = 5000;
    midBoss.midBossMaster.emplace().conditionData = "14";
    Calc::GetProgressValue(value, sumMax, boss, &totals.data);
    EXPECT_EQ(value.NowValue, 4321);
    EXPECT_EQ(value.MaxValue, 5000);
    // 4 x 2 + 6 x 1.
    Calc::GetProgressValue(value, sumMax, midBoss, &totals.data);
    EXPECT_EQ(value.NowValue, 14);
    EXPECT_EQ(value.MaxValue, 14);
    EXPECT_EQ(sumMax, -1) << "only cumulative kinds set the running target";
}

// IsSumChallengeStage decides by this type; the default, scene_l, is one for which it answers
// true.
Calc::StageData Stage(std::vector<Calc::StageChallengeData> list,
                      StageMaster::StageType type = StageMaster::StageType::scene_l) {
    Calc::StageData stage;
    stage.stageMaster.emplace().stageType = type;
    stage.challengeList = std::move(list);
    return stage;
}

TEST(PuzzleChallengeCalculatorTest, CumulativeStarsRunFromThePreviousTarget) {
    // Three stars of 1,000, 3,000 and 6,000 each at 2,000, after an ordinary clear challenge.
    Calc::ProgressAddData none;
    // Each star covers the stretch from the previous cumulative target to its own. At 2,000 the
    // first gives 2000 / 1000 = 200%, the second (2000 - 1000) / (3000 - 1000) = 50%, and the
    // third has not passed 3,000, so it is 0 rather than negative. The repeated 6,000 leaves no
    // stretch to divide by and stays 0 even at 9,000. The coin star runs from 6,000 to 6,010, so
    // 6,005 coins are 50%.
    const auto stage = Stage({Challenge(Condition::score, "100", Type::clear),
                              Challenge(Condition::erase_count_sum, "1000", Type::star, "2000"),
                              Challenge(Condition::erase_count_sum, "3000", Type::star, "2000"),
                              Challenge(Condition::erase_count_sum, "6000", Type::star, "2000"),
                              // At or below the previous target: nothing to run.
                              Challenge(Condition::erase_count_sum, "6000", Type::star, "9000"),
                              // Ordinary after cumulative: measured from the last target.
                              Challenge(Condition::coin, "6010", Type::star)});
    // The totals get coins and a score but no erasures, so the 2,000 comes from the server sum
    // alone.
    none.Coin = 6005;
    none.Score = 150;
    const auto result = Calc::CalculateProgressData(stage, &none);
    ASSERT_TRUE(result.clearChallengeData);
    // 150 of 100: percentages are not capped at 100. The clear challenge takes no star entry and
    // does not move the first star's starting point, which is still 0.
    EXPECT_EQ(result.clearChallengeData->Percentage, 150);
    const std::vector<std::int32_t> percentages = {200, 50, 0, 0, 50};
    // The sizes have to match before the loop indexes both lists.
    ASSERT_EQ(result.starChallengeDataList.size(), percentages.size());
    for (std::size_t i = 0; i < percentages.size(); ++i) {
        EXPECT_EQ(result.starChallengeDataList[i].Percentage, percentages[i]) << i;
    }
    EXPECT_EQ(result.starChallengeDataList[2].NowValue, 2000) << "absolute, not an offset";
    EXPECT_EQ(result.starChallengeDataList[2].MaxValue, 6000);
}

TEST(PuzzleChallengeCalculatorTest, RecalculationReusesTheEntriesInPlace) {
    auto stage = Stage({Challenge(Condition::coin, "10", Type::clear),
                        Challenge(Condition::coin, "20"), Challenge(Condition::coin, "40")},
                       StageMaster::StageType::normal);
    Calc::ProgressAddData totals;
    Calc::ProgressData result;
    totals.Coin = 5;
    Calc::CalculateProgressData(result, stage, &totals);
    // Remembers where the entries are stored, to show that the next call updates them there
    // instead of building a new list. With 30 coins the targets 10, 20 and 40 then give 300, 150
    // and 75 percent.
    const auto* first = result.starChallengeDataList.data();
    totals.Coin = 30;
    Calc::CalculateProgressData(result, stage, &totals);
    EXPECT_EQ(result.starChallengeDataList.data(), first);
    EXPECT_EQ(result.clearChallengeData->Percentage, 300);
    EXPECT_EQ(result.starChallengeDataList[0].Percentage, 150);
    EXPECT_EQ(result.starChallengeDataList[1].Percentage, 75);
    // A shorter list later never shortens the result.
    stage.challengeList->pop_back();
    // One star challenge is left but both entries remain, so the size of a reused result is not
    // the stage's current number of stars.
    Calc::CalculateProgressData(result, stage, &totals);
    EXPECT_EQ(result.starChallengeDataList.size(), 2u);

    // An empty list together with null totals is accepted and gives neither a clear entry nor
    // stars.
    const auto empty = Calc::CalculateProgressData(Stage({}), nullptr);
    EXPECT_FALSE(empty.clearChallengeData);
    EXPECT_TRUE(empty.starChallengeDataList.empty());
}

TEST(PuzzleChallengeCalculatorTest, StageTypesSayWhetherChallengesAddUp) {
    using T = StageMaster::StageType;
    const std::vector<std::pair<T, bool>> rows = {
        {T::normal, false},      {T::scene_l, true},    {T::scene_m, true},
        {T::scene_s, true},      {T::movie, false},     {T::mid_boss, true},
        {T::boss_normal, false}, {T::boss_scene, true}, {T::secret_normal, true},
        {T::secret_scene, true},
    };
    for (const auto& [type, sum] : rows) {
        EXPECT_EQ(Calc::IsSumChallengeStage(Stage({}, type)), sum) << static_cast<int>(type);
    }
    // A type without a layout throws instead of answering false. FAIL is reached only if nothing
    // was thrown.
    try {
        Calc::IsSumChallengeStage(Stage({}, T::viewer));
        FAIL() << "a viewer stage has no challenge layout";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "unknown stage type = viewer");
    }
}

}  // namespace
