/*
 * Checks the plan for the blocks that fill the board at the start: how many each character gets,
 * how large they are and how bonuses enlarge them. Share distribution does the dividing, first
 * among characters and then among the sizes of each. Init builds the whole plan and replaces an
 * earlier one; GetInfo then reads single entries with the passive bonus added. Since the plan is
 * shuffled, the tests compare counts and sorted sizes instead of positions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "Scenes/Game/Blocks/BlockFirstReplenish.h"
#include "Scenes/Game/Blocks/ShareDistribution.h"
#include "engine/core/random.h"
#include "engine/storage/app_paths.h"
#include "tests/board/TinyTuning.h"

namespace Zavel::Scenes::Game::Blocks {
namespace {

struct DistributionRow {
    int total;
    std::vector<int> shares;
    std::vector<int> counts;
};

TEST(ShareDistribution, RemainderGoesFromTheLastShareDown) {
    // Each share first gets its part rounded down. For 12 over 5, 3 and 2 that is 6, 3 and 2, and
    // the one left over goes to the last share. For 11 over three equal shares it is 3 each, and
    // the two left over go to the third and the second.
    const std::vector<DistributionRow> rows = {
        {12, {5, 3, 2}, {6, 3, 3}},
        {10, {1, 1, 1}, {3, 3, 4}},
        {11, {1, 1, 1}, {3, 4, 4}},
        {7, {0, 2}, {0, 7}},
        {5, {2, 0, 0}, {5, 0, 0}},  // zero shares are skipped by the remainder
        {0, {1, 1}, {0, 0}},
        // No share of 1 or more: the remainder has nowhere to go and is dropped, not looped on.
        {5, {0, 0}, {0, 0}},
        {5, {}, {}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(ShareDistribution::Distribute(row.total, row.shares), row.counts)
            << row.total << " over " << row.shares.size() << " shares";
    }
}

TEST(ShareDistribution, SizeListCountsFromTheOffset) {
    // A share's position plus the offset is the size it stands for: 8 over 2, 1 and 1 gives four
    // of size 1, two of 2 and two of 3. In the next check the first share is 0, so all entries
    // have size 2.
    EXPECT_EQ(ShareDistribution::SizeList(1, 8, std::vector<int>{2, 1, 1}),
              (std::vector<int>{1, 1, 1, 1, 2, 2, 3, 3}));
    EXPECT_EQ(ShareDistribution::SizeList(1, 3, std::vector<int>{0, 1}),
              (std::vector<int>{2, 2, 2}));
}

class FirstReplenishPlan : public ::testing::Test {
protected:
    void SetUp() override { engine::Random::SeedShared(7); }

    static BoardTuning Tuning(const std::string& rates, int maxBlockNum = 12) {
        // The same limit fills all four entries, so a test does not depend on which of them is
        // read.
        const std::string limit = R"({"maxBlockNum":)" + std::to_string(maxBlockNum) + "}";
        const std::string generator = R"({"addLimitInfos":[)" + limit + "," + limit + "," + limit +
                                      "," + limit + R"(],"firstReplenishRates":)" + rates + "}";
        return BoardTuning::Parse(TinyTuning::kManager, TinyTuning::Types(), generator);
    }

    // A character without entries has no key, so comparing whole maps also shows that no
    // unexpected character was planned.
    static std::map<int, int> CountByChara(const BlockFirstReplenish& plan) {
        std::map<int, int> counts;
        for (const auto& entry : plan.Info()) {
            ++counts[entry.CharaIndex];
        }
        return counts;
    }

    static std::vector<int> Sizes(const BlockFirstReplenish& plan, int charaIndex) {
        std::vector<int> sizes;
        for (const auto& entry : plan.Info()) {
            if (entry.CharaIndex == charaIndex) {
                sizes.push_back(entry.Size);
            }
        }
        std::sort(sizes.begin(), sizes.end());
        return sizes;
    }
};

TEST_F(FirstReplenishPlan, CharactersAndSizesFollowTheirShares) {
    const auto tuning =
        Tuning(R"([{"CharaIndexRate":5,"SizeRate":[2,1,1]},{"CharaIndexRate":3,"SizeRate":[1]},)"
               R"({"CharaIndexRate":2,"SizeRate":[0,1]}])");
    BlockFirstReplenish plan;
    plan.Init(tuning.generatorParam, 5, {}, 12, 3);
    ASSERT_EQ(plan.Count(), 12);
    // The rates 5, 3 and 2 divide 12 into 6, 3 and 3. The six of character 0 are then divided by
    // 2, 1 and 1 into 3, 1 and 1, with the remaining one added to the last size, 3.
    EXPECT_EQ(CountByChara(plan), (std::map<int, int>{{0, 6}, {1, 3}, {2, 3}}));
    EXPECT_EQ(Sizes(plan, 0), (std::vector<int>{1, 1, 1, 2, 3, 3}));  // 3, 1, 1 and the rest last
    EXPECT_EQ(Sizes(plan, 2), (std::vector<int>{2, 2, 2}));
}

TEST_F(FirstReplenishPlan, OnlyThePlaysRefillCharactersShare) {
    const auto tuning =
        Tuning(R"([{"CharaIndexRate":1,"SizeRate":[1]},{"CharaIndexRate":1,"SizeRate":[1]},)"
               R"({"CharaIndexRate":1,"SizeRate":[1]}])",
               11);
    BlockFirstReplenish plan;
    plan.Init(tuning.generatorParam, 5, {}, 11, 3);
    EXPECT_EQ(CountByChara(plan), (std::map<int, int>{{0, 3}, {1, 4}, {2, 4}}));
    // With two characters the third rate is ignored and 10 splits evenly; with none the plan is
    // empty. Using one plan object throughout also shows that Init drops the old entries.
    plan.Init(tuning.generatorParam, 5, {}, 10, 2);
    EXPECT_EQ(CountByChara(plan), (std::map<int, int>{{0, 5}, {1, 5}}));
    plan.Init(tuning.generatorParam, 5, {}, 10, 0);
    EXPECT_EQ(plan.Count(), 0);
}

TEST_F(FirstReplenishPlan, AllSizeBonusPassesUpToOneBelowTheExplosion) {
    const auto tuning = Tuning(R"([{"CharaIndexRate":1,"SizeRate":[1]}])", 10);
    struct Row {
        int bonus;
        std::vector<int> sizes;
    };
    // A pass adds 1 to each of the ten blocks. They start at 1 and may reach 4, one below the
    // explosion size of 5, which leaves room for three passes. A bonus of 13 is one full pass and
    // three single steps, so three blocks reach 3.
    const std::vector<Row> rows = {
        {35, std::vector<int>(10, 4)},  // three passes give 30; the last 5 are dropped
        {10, std::vector<int>(10, 2)},
        {13, {2, 2, 2, 2, 2, 2, 2, 3, 3, 3}},
        {0, std::vector<int>(10, 1)},
    };
    for (const auto& row : rows) {
        BlockFirstReplenish plan;
        plan.Init(tuning.generatorParam, 5, {row.bonus, {}}, 10, 1);
        EXPECT_EQ(Sizes(plan, 0), row.sizes) << row.bonus;
    }
}

TEST_F(FirstReplenishPlan, CharacterBonusNeverReachesTheExplosion) {
    const auto tuning =
        Tuning(R"([{"CharaIndexRate":1,"SizeRate":[1]},{"CharaIndexRate":1,"SizeRate":[1]}])", 10);
    BlockFirstReplenish plan;
    plan.Init(tuning.generatorParam, 5, {0, {2, 9}}, 10, 2);
    // The sizes of both characters are pooled because the test cannot know which of them received
    // which bonus.
    std::vector<int> both = Sizes(plan, 0);
    const auto other = Sizes(plan, 1);
    both.insert(both.end(), other.begin(), other.end());
    std::sort(both.begin(), both.end());
    // One character got +2, the other +9 capped at 4; which one is the shuffle's choice.
    EXPECT_EQ(both, (std::vector<int>{3, 3, 3, 3, 3, 4, 4, 4, 4, 4}));
}

TEST_F(FirstReplenishPlan, EntriesCarryThePassiveBonusAndEndWithThePlan) {
    const auto tuning = Tuning(R"([{"CharaIndexRate":1,"SizeRate":[1]}])", 2);
    BlockFirstReplenish plan;
    plan.Init(tuning.generatorParam, 5, {}, 2, 1);
    Skill::SkillActionParamPassiveReplenishBonus bonus;
    // The block's planned size is 1 and the bonus adds 2, giving 3. The absent entry and the
    // default one beside it in the list add nothing.
    bonus.replenishBonusSize = Skill::SkillParamBase::ArrayInt{{{2, 1}}};
    plan.SetPassiveReplenishBonusParams(
        {std::nullopt, bonus, Skill::SkillActionParamPassiveReplenishBonus{}});
    // These values cannot come from a plan, so finding them again after a failed call proves that
    // GetInfo leaves its outputs alone for an index outside the plan.
    int chara = -5;
    int size = -5;
    ASSERT_TRUE(plan.GetInfo(1, chara, size));
    EXPECT_EQ(chara, 0);
    EXPECT_EQ(size, 3);
    chara = size = -5;
    EXPECT_FALSE(plan.GetInfo(2, chara, size));
    EXPECT_FALSE(plan.GetInfo(-1, chara, size));
    EXPECT_EQ(chara, -5);
    EXPECT_EQ(size, -5);
}

TEST_F(FirstReplenishPlan, ShippedDataFillsTheBoardBelowTheExplosion) {
    const auto tuning = BoardTuning::Load(engine::AppPaths::ContentDirectory() / "board");
    // Limits and explosion size are read from the loaded data, and only bounds are checked, so
    // retuning does not break the test as long as the rules hold.
    const auto& params = tuning.generatorParam;
    const int count = params.GetAddLimitInfo(BlockGeneratorParam::AddParamType::Normal).maxBlockNum;
    const int explosion = tuning.managerParam.GetBlockBaseParam().ExplosionSize();
    for (int charaNum = 1; charaNum <= 5; ++charaNum) {
        BlockFirstReplenish plan;
        plan.Init(params, explosion, {20, {3}}, count, charaNum);
        // Leftover blocks are dropped when no share is 1 or more, so a full count also shows that
        // the data has usable shares for each number of characters from one to five.
        EXPECT_EQ(plan.Count(), count) << charaNum;
        for (const auto& entry : plan.Info()) {
            EXPECT_GE(entry.Size, 1);
            EXPECT_LT(entry.Size, explosion);
            EXPECT_LT(entry.CharaIndex, charaNum);
        }
    }
}

}  // namespace
}  // namespace Zavel::Scenes::Game::Blocks
