/*
 * Checks four small bookkeeping classes of the board: which chest enters next, which holders have
 * an any-chain running, what the last delete was, and when queued deletes leave. The chest and
 * any-chain tests drive a bare object, while the other two groups use blocks built by
 * BlockFixture. The queue tests read their results from the blocks' own Delete state, so each test
 * keeps its own list of what it queued. Time moves only when a test passes it in, to CheckEntry or
 * Update.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scenes/Game/Blocks/BlockAnyChain.h"
#include "Scenes/Game/Blocks/BlockChestManager.h"
#include "Scenes/Game/Blocks/BlockDeleteManager.h"
#include "Scenes/Game/Blocks/BlockLastDelete.h"
#include "tests/board/BlockFixture.h"

namespace Zavel::Scenes::Game::Blocks {
namespace {

TEST(BlockChestManager, EntersInOrderAtItsTimeUnderTheCap) {
    BlockChestManager chests;
    chests.Init(2, 2);
    chests.SetChestInfo(0, {"A", "a", 10.0f, 2}, 1);
    chests.SetChestInfo(1, {"B", "b", 5.0f, 2}, 1);
    struct Row {
        int onBoard;
        float time;
        const char* expected;  // null: none
    };
    // The rows run in order against one manager, and a chest handed out once does not come back. A
    // refused call uses nothing up: after the null at 50.0 with two on the board, A still enters
    // at 10.0.
    const std::vector<Row> rows = {
        {0, 9.9f, nullptr},   // B's time has come, but A is first
        {2, 50.0f, nullptr},  // two on the board
        {0, 10.0f, "A"},     {1, 10.0f, "B"}, {0, 99.0f, nullptr},  // all have entered
    };
    for (const auto& r : rows) {
        const auto* chest = chests.CheckEntry(r.onBoard, r.time);
        if (r.expected) {
            ASSERT_NE(chest, nullptr) << r.time;
            EXPECT_EQ(chest->ChestId(), r.expected);
        } else {
            EXPECT_EQ(chest, nullptr) << r.time;
        }
    }
}

TEST(BlockChestManager, BonusGameSharesTheCountAndAnEmptyListHasNone) {
    BlockChestManager chests;
    chests.InitBonusGame({{"A", "a", 0, 1}, {"B", "b", 0, 1}, {"C", "c", 0, 1}}, 7, 3);
    // 7 shared by 3 gives 2 each with 1 left over, and the leftover goes to the front: 3, 2, 2.
    EXPECT_EQ(chests.ChestNum(0), 3);
    EXPECT_EQ(chests.ChestNum(1), 2);
    EXPECT_EQ(chests.ChestNum(2), 2);
    chests.InitBonusGame({}, 7, 3);
    EXPECT_EQ(chests.CheckEntry(0, 1000.0f), nullptr);
}

TEST(BlockAnyChain, SlotsTakeReplaceAndFree) {
    BlockAnyChain anyChain;
    anyChain.Init();
    EXPECT_FALSE(anyChain.IsEnable());
    anyChain.Start(1, 3);
    // A count passes while it is below the holder's number: with 3, a count of 2 passes and 3 does
    // not.
    EXPECT_TRUE(anyChain.Check(2));
    EXPECT_FALSE(anyChain.Check(3));
    anyChain.Start(1, 5);
    EXPECT_TRUE(anyChain.Check(4)) << "the holder's count is replaced";
    anyChain.Start(2, 2);
    anyChain.Start(3, 9);
    // Holder 3 asked for 9, so 5 would pass if its request had been stored. Holders 1 and 2 only
    // let counts below 5 and below 2 through.
    EXPECT_FALSE(anyChain.Check(5)) << "a third finds no slot";
    anyChain.End(4);
    EXPECT_TRUE(anyChain.IsEnable()) << "ending a holder of nothing changes nothing";
    anyChain.End(1);
    anyChain.End(2);
    EXPECT_FALSE(anyChain.IsEnable());
}

class LastDeleteTest : public BlockFixture {};

TEST_F(LastDeleteTest, SetInfoCapsTheSizeAndSumsShares) {
    BlockList list;
    list.Add(Chara(1, {0, 0}, 90));
    list.Add(Chara(0, {1, 0}));
    list.Item(1)->SetSizeReplenish(1);
    BlockLastDelete record;
    record.Init(kCharaNum);
    int called = 0;
    const Skill::SkillParamBase::ArrayInt bonus{{{4, 1}}};
    record.SetInfo([&](BlockObject&) { ++called; }, list, list.CalcSize(), 20, 99, bonus);
    EXPECT_EQ(record.Size(), 99);
    EXPECT_EQ(record.CharaIndex(), 0);
    // The 20 goes to index 0, the record's own CharaIndex, and index 1 keeps just its block's 90.
    // The shares add up to 111 while Size stops at 99.
    EXPECT_EQ(record.SizeCharas(), (std::vector<int>{21, 90, 0})) << "shares are not capped";
    ASSERT_TRUE(record.ReplenishBonusSize().has_value());
    EXPECT_EQ(record.ReplenishBonusSize()->GetNum(), 4)
        << "the refill bonus is kept for the refill";
    record.Delete(*list.Item(1));
    EXPECT_EQ(called, 1);
    record.Reset();
    record.Delete(*list.Item(1));
    EXPECT_EQ(called, 1) << "a reset record calls nothing";

    list.Add(Other(EBlockType::Bomb, {2, 0}));
    // Both character blocks are still in the list, yet with the bomb added all three shares read
    // 0.
    record.SetInfo({}, list, 3, 0, 99, {});
    EXPECT_EQ(record.BlockType(), EBlockType::Bomb);
    EXPECT_EQ(record.SizeCharas(), (std::vector<int>{0, 0, 0})) << "a bomb keeps no shares";
}

class DeleteQueueTest : public BlockFixture {
protected:
    BlockList Blocks(int count, EBlockType type = EBlockType::Chara) {
        BlockList list;
        for (int i = 0; i < count; ++i) {
            list.Add(type == EBlockType::Chara ? Chara(0, {float(i), 0})
                                               : Other(type, {float(i), 0}));
        }
        return list;
    }
    // Counts through the block pointers, so it sees what a queue did to the blocks although the
    // queue was given a const list.
    int Gone(const BlockList& list) const {
        int count = 0;
        for (auto* b : list.List()) {
            count += b->CheckInState(BlockObjectState::EState::Delete);
        }
        return count;
    }
};

// Bombs: with bomb cancel a list holding one makes every queued list immediate.
TEST_F(DeleteQueueTest, IntervalsAndTheCancels) {
    struct Row {
        const char* what;
        bool bombCancel;
        EBlockType secondKind;
        int goneAfterOneStep;
    };
    const std::vector<Row> rows = {
        {"timed lists wait", false, EBlockType::Chara, 0},
        {"a bomb without bomb cancel", false, EBlockType::Bomb, 0},
        {"a bomb with bomb cancel", true, EBlockType::Bomb, 3},
    };
    for (const auto& r : rows) {
        // The count below covers the first list alone. The bomb waits under another selecter, so a
        // result of 3 shows that the cancel reaches across selecters.
        BlockDeleteManager queues(r.bombCancel);
        const BlockList chain = Blocks(3);
        const BlockList second = Blocks(1, r.secondKind);
        queues.AddDeleteList(ESelecter::Player, chain);
        queues.AddDeleteList(ESelecter::Field, second);
        queues.Update(0.08f, kDt);
        EXPECT_EQ(Gone(chain), r.goneAfterOneStep) << r.what;
    }
}

TEST_F(DeleteQueueTest, OnePerIntervalAndTheTapSetsTheLastIndex) {
    BlockDeleteManager queues(false);
    const BlockList chain = Blocks(2);
    queues.AddDeleteList(ESelecter::Player, chain);
    std::vector<int> gone;
    for (int i = 0; i < 12; ++i) {
        queues.Update(0.08f, kDt);
        gone.push_back(Gone(chain));
    }
    // Nothing leaves at once: four steps fall short of 0.08 s and the fifth reaches it, so the
    // blocks go on steps 5 and 10.
    EXPECT_EQ(gone, (std::vector<int>{0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2}));
    EXPECT_EQ(queues.QueuedCount(ESelecter::Player), 0);
    EXPECT_EQ(queues.LastDeleteIndex(), -1);
    BlockList tap = Blocks(1);
    tap.Item(0)->SetFlag(EFlags::NoInterval | EFlags::TapImpact);
    queues.AddDeleteList(ESelecter::Field, tap);
    // One Update is enough for the flagged block, where the chain's first block needed five. The
    // unflagged chain left the index at -1.
    queues.Update(0.08f, kDt);
    EXPECT_EQ(queues.LastDeleteIndex(), 0);
}

}  // namespace
}  // namespace Zavel::Scenes::Game::Blocks
