/*
 * Checks how many blocks a refill brings, where, with what bonus and after what delay. A test
 * fills a block list with a chosen count and summed size, schedules through SetInfo or
 * SetBatchReplenish, then advances time with CheckReplenish. The callback given to Init records
 * what comes out, so the tests compare plain lists of calls. Time moves only through
 * CheckReplenish, which makes the delays exact.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Scenes/Game/Blocks/BlockList.h"
#include "Scenes/Game/Blocks/BlockReplenish.h"
#include "tests/board/BlockFixture.h"

namespace Zavel::Scenes::Game::Blocks {
namespace {

class Replenish : public BlockFixture {
protected:
    struct Call {
        int num;
        engine::Vec3 pos;
        int bonus;
        // Lets a recorded list be compared with an expected one in a single check, order included.
        bool operator==(const Call&) const = default;
    };

    Replenish() {
        replenish.Init(kDelay, [this](int num, engine::Vec3 pos, int bonus) {
            calls.push_back({num, pos, bonus});
        });
    }

    // `alive` living character blocks of summed size `size`, each below the explosion size.
    void Fill(int alive, int size) {
        for (int i = 0; i < alive; ++i) {
            // Shares the size out evenly and gives the remainder to the first blocks: 50 over 28
            // blocks is 22 of size 2 and 6 of size 1.
            const int share = size / alive + (i < size % alive ? 1 : 0);
            list.Add(Chara(i % kCharaNum, {static_cast<float>(i), 5.0f}, share));
        }
    }

    // A list with a single entry leaves nothing to chance, so expected bonuses can be written as
    // fixed numbers.
    static Skill::SkillParamBase::ArrayInt Always(int num) { return {{{num, 1}}}; }

    static constexpr float kDelay = 0.5f;
    BlockReplenish replenish;
    BlockList list;
    std::vector<Call> calls;
};

TEST_F(Replenish, TapsAndChainsScheduleTheirCounts) {
    struct Row {
        bool tap;
        int lastSize;  // 5 explodes
        int alive;
        int aliveSize;
        BlockReplenish::ReplenishType type;
        int expected;  // 0: nothing scheduled
    };
    using T = BlockReplenish::ReplenishType;
    // The tap rows fit the larger of min(6, 60 - size) and 30 - alive, which gives 6, 2 and 10.
    // The chain rows fit 30 - alive alone, so 25 blocks bring 5 and 30 bring none.
    const std::vector<Row> rows = {
        {true, 1, 28, 50, T::Delete, 6},   // the deleted size 6 is the most
        {true, 1, 28, 58, T::Delete, 2},   // 60 - 58 below the cap
        {true, 1, 20, 58, T::Delete, 10},  // 30 - 20 below the lower limit
        {false, 1, 25, 40, T::Chain, 5},  {false, 1, 30, 40, T::Chain, 0},
        {false, 5, 25, 40, T::Chain, 0},  // the chain's last block explodes
    };
    for (const auto& row : rows) {
        list.Clear();
        calls.clear();
        Fill(row.alive, row.aliveSize);
        auto* last = Chara(1, {2.0f, -3.0f}, row.lastSize);
        if (row.tap) {
            // This flag on the last block is what makes the refill count as Delete; without it the
            // same call is filed under Chain.
            last->SetFlag(EFlags::TapImpact);
        }
        // The last block is not in the list, so it does not add to the living count or size. The
        // numbers are the deleted size, the lower limit of the count and the cap on the size.
        replenish.SetInfo(list, *last, 6, 30, 60, std::nullopt);
        EXPECT_EQ(replenish.WaitingCount(row.type), row.expected > 0 ? 1 : 0)
            << row.alive << "/" << row.aliveSize;
        replenish.CheckReplenish(kDelay);
        const std::vector<Call> want =
            row.expected > 0 ? std::vector<Call>{{row.expected, {2.0f, -3.0f, 0.0f}, 0}}
                             : std::vector<Call>{};
        EXPECT_EQ(calls, want) << row.alive << "/" << row.aliveSize;
    }
}

TEST_F(Replenish, BatchRefillsFromTheOrigin) {
    // Count and size both reach their limits of 30 and 60, so nothing may be scheduled. The second
    // fill is short by 4 blocks and by 10 in size, and the larger gap decides.
    Fill(30, 70);
    replenish.SetBatchReplenish(list, 30, 60, std::nullopt);
    replenish.CheckReplenish(kDelay);
    EXPECT_TRUE(calls.empty());
    list.Clear();
    Fill(26, 50);
    replenish.SetBatchReplenish(list, 30, 60, std::nullopt);
    replenish.CheckReplenish(kDelay);
    EXPECT_EQ(calls, (std::vector<Call>{{10, {0.0f, 0.0f, 0.0f}, 0}}));
}

TEST_F(Replenish, WaitsItsDelayAndDrawsEveryBonusOnce) {
    Fill(25, 30);
    auto* last = Chara(0, {1.0f, 1.0f});
    Skill::SkillActionParamPassiveReplenishBonus passive;
    passive.replenishBonusSize = Always(1);
    replenish.SetPassiveReplenishBonusParams({passive, std::nullopt});
    replenish.SetInfo(list, *last, 1, 30, 60, Always(2));
    replenish.SetInfo(list, *last, 1, 30, 60, std::nullopt);
    // Three quarters of the delay and then one quarter add up to exactly 0.5 in binary floating
    // point, so the refills fall due in the second call.
    replenish.CheckReplenish(kDelay * 0.75f);
    EXPECT_TRUE(calls.empty());
    // Set after both refills were scheduled, yet it counts for both: 4 + 1 + 2 = 7 for the one
    // with its own bonus and 4 + 1 = 5 for the other.
    replenish.SetActiveSkillReplenishBonus(Always(4));
    replenish.CheckReplenish(kDelay * 0.25f);
    EXPECT_EQ(calls, (std::vector<Call>{{5, {1.0f, 1.0f, 0.0f}, 7}, {5, {1.0f, 1.0f, 0.0f}, 5}}));
    EXPECT_EQ(replenish.WaitingCount(BlockReplenish::ReplenishType::Chain), 0);
}

TEST_F(Replenish, MoreThanFourWaitingGrowThePool) {
    Fill(20, 20);
    auto* last = Chara(0, {0.0f, 1.0f});
    for (int i = 0; i < 6; ++i) {
        replenish.SetInfo(list, *last, 1, 30, 60, std::nullopt);
        // Each pass ages the waiting refills by a tenth of the delay. The oldest has reached six
        // tenths of it at the end, so all six are still waiting together.
        replenish.CheckReplenish(kDelay / 10.0f);
    }
    EXPECT_EQ(replenish.WaitingCount(BlockReplenish::ReplenishType::Chain), 6);
    replenish.CheckReplenish(kDelay);
    EXPECT_EQ(calls.size(), 6u);
}

}  // namespace
}  // namespace Zavel::Scenes::Game::Blocks
