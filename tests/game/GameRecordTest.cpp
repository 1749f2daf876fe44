/*
 * Feeds block lists and direct calls to a GameRecord, checks its counters, and then turns a record
 * into the result lists. The fixture gives each test a fresh record set up with three characters,
 * and within a test the counts add up, so a later expectation includes the earlier steps. Blocks
 * come from boards laid out as text; a flag on the first block of a list tells the record whether
 * it is a tap deletion or a chain.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scenes/Game/GameCharaInfo.h"
#include "Scenes/Game/GameRecord.h"
#include "Scenes/Game/GameRecordLists.h"
#include "tests/board/BoardFixture.h"
#include "tests/game/ThreeCharaParams.h"

namespace Zavel::Scenes::Game {
namespace {

using Blocks::BlockList;
using Blocks::BlockObject;

// Flattens a counter to key and count pairs in the order Entries() gives them, so one comparison
// checks keys, counts and order together.
std::vector<std::pair<int, int>> Pairs(const GameRecordCounter<int>& counter) {
    std::vector<std::pair<int, int>> pairs;
    for (const auto& [key, count] : counter.Entries()) {
        pairs.emplace_back(key, count.Value());
    }
    return pairs;
}

// Deleted lists of the tiny board's blocks, fed to a record of its three characters.
class GameRecordTest : public Blocks::BoardFixture {
protected:
    GameRecordTest() {
        GameCharaInfo info;
        info.Init(ThreeCharaParams());
        record.Init(info);
    }
    // The blocks at the cells, in order; a tap deletion marks its first block.
    BlockList List(const std::vector<std::pair<int, int>>& cells, bool tap) {
        BlockList list;
        for (auto [column, row] : cells) {
            list.Add(At(column, row));
        }
        // A tap list needs at least one cell, because the mark goes on item 0; the empty list of
        // the chain test is passed with tap false.
        if (tap) {
            list.Item(0)->SetFlag(BlockObject::EFlags::TapImpact);
        }
        return list;
    }

    GameRecord record;
};

TEST_F(GameRecordTest, ChainsCountTheirLengthAndCenterPasses) {
    Lay({"00C00", "11111"});
    struct Row {
        const char* what;
        std::vector<std::pair<int, int>> cells;
        std::vector<std::pair<int, int>> chains;  // length, count
        int centerVia;
    };
    // All rows run against one record. The five-block chain adds {5, 1} beside the earlier {3, 1}
    // and raises the Center passes to 1, because the Center at column 2 lies inside it; chains
    // that end there leave that number alone. A chain of two makes no entry, and the fourth row
    // lifts length 3 to a count of 2.
    const std::vector<Row> rows = {
        {"two ending on the Center", {{1, 0}, {2, 0}}, {}, 0},
        {"three ending on the Center", {{0, 0}, {1, 0}, {2, 0}}, {{3, 1}}, 0},
        {"five through the Center", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, {{3, 1}, {5, 1}}, 1},
        {"three more", {{4, 0}, {3, 0}, {2, 0}}, {{3, 2}, {5, 1}}, 1},
        {"three without a Center", {{0, 1}, {1, 1}, {2, 1}}, {{3, 3}, {5, 1}}, 1},
        {"an empty list", {}, {{3, 3}, {5, 1}}, 1},
    };
    for (const Row& r : rows) {
        record.DeleteProc(List(r.cells, false));
        EXPECT_EQ(Pairs(record.ChainNumDict()), r.chains) << r.what;
        EXPECT_EQ(record.CenterViaNum(), r.centerVia) << r.what;
    }
    EXPECT_EQ(record.DeleteSizeNum(), 0) << "a chain's sizes count when it is tapped";
}

TEST_F(GameRecordTest, TapDeletionsCountSizesBombsAndChests) {
    Lay({"0BXC1"});
    At(0, 0)->SetSize(7, BlockObject::EDispSize::None, false);
    At(4, 0)->SetSize(3, BlockObject::EDispSize::None, false);
    const GameRecord::CharaIdSet notRecorded{"chara0"};
    record.SkillActiveInfoChanged(&notRecorded);
    // The excluded character is left out of the size dictionary only; its 7 still goes into the
    // total.
    record.DeleteProc(List({{0, 0}}, true));
    EXPECT_EQ(record.DeleteSizeNum(), 7);
    EXPECT_EQ(record.DeleteSizeDict().Size(), 0) << "chara0 is not recorded now";

    record.SkillActiveInfoChanged(nullptr);
    // The bomb and the chest add 1 each, the character at column 4 adds its 3 and the Center
    // nothing, so the total goes from 7 to 12. The dictionary takes the character's size alone.
    record.DeleteProc(List({{1, 0}, {2, 0}, {3, 0}, {4, 0}}, true));
    EXPECT_EQ(record.DeleteSizeNum(), 7 + 1 + 1 + 3) << "every kind but the Center";
    EXPECT_EQ(Pairs(record.DeleteSizeDict()), (std::vector<std::pair<int, int>>{{3, 1}}));
    EXPECT_EQ(record.BombDeleteDict().Get("bomb01"), 1);
    ASSERT_EQ(record.ChestDeleteList().size(), 1u);
    EXPECT_NE(record.ChestDeleteList()[0], "chest01") << "kept enciphered";
    EXPECT_EQ(record.GetChestDeleteList(), std::vector<std::string>{"chest01"});
    EXPECT_EQ(record.ChainNumDict().Size(), 0);

    // Only the shape is checked: five upper-case letters, then six digits. The casts matter
    // because isupper and isdigit are undefined for negative char values.
    const std::string& password = GameRecord::ChestDeleteListPassword();
    ASSERT_EQ(password.size(), 11u);
    for (std::size_t i = 0; i < password.size(); ++i) {
        EXPECT_TRUE(i < 5 ? std::isupper(static_cast<unsigned char>(password[i]))
                          : std::isdigit(static_cast<unsigned char>(password[i])))
            << i;
    }
}

TEST_F(GameRecordTest, CountersAndTheSkippedRounds) {
    // Zero and -1 leave no entry, so of the five calls only 2 (twice) and 3 (once) are counted.
    for (int rensa : {0, 2, -1, 2, 3}) {
        record.UpdateRensaNum(rensa);
    }
    EXPECT_EQ(Pairs(record.RensaNumDict()), (std::vector<std::pair<int, int>>{{2, 2}, {3, 1}}));
    record.StartMainSkill();
    record.StartMainSkill();
    record.StartSupportSkill();
    record.StartSceneCardSkill2();
    record.StartFever();
    // Above the 32-bit signed maximum of 2,147,483,647, so the sum is right only if the gauge is
    // wide all the way through.
    record.BossGaugeProc(3'000'000'000LL);
    record.BossGaugeProc(5);
    EXPECT_EQ(record.MainSkillNum(), 2);
    EXPECT_EQ(record.SupportSkillNum(), 1);
    EXPECT_EQ(record.SceneCardSkillNum1(), 0);
    EXPECT_EQ(record.SceneCardSkillNum2(), 1);
    EXPECT_EQ(record.FeverNum(), 1);
    EXPECT_EQ(record.BossGauge(), 3'000'000'005LL) << "64-bit";
}

// The finish request's lists: every character, also one that deleted nothing.
TEST_F(GameRecordTest, ResultListsFollowTheRecord) {
    record.UpdateCharaBlockDeleteSize("chara1", 4);
    record.UpdateCharaBlockDeleteSize("chara1", 2);
    record.UpdateCharaBlockDeleteSize("chara1", 4);
    record.UpdateCharaBlockDeleteSize("chara0", 3);
    record.UpdateCharaBlockScore("chara1", 500);
    record.UpdateCharaBlockScore("chara1", 20);
    const GameRecord::CharaIdSet notRecorded{"chara1"};
    // From here on chara1 is excluded: the 1000 points and the size 9 below must not show, which
    // keeps its score at 500 + 20 = 520.
    record.SkillActiveInfoChanged(&notRecorded);
    record.UpdateCharaBlockScore("chara1", 1000);
    record.UpdateCharaBlockDeleteSize("chara1", 9);

    const auto fubo = GameRecordLists::CreatePuzzleResultFuboDataList(record);
    ASSERT_EQ(fubo.size(), 3u);
    EXPECT_EQ(fubo[1].fuboId, "chara1");
    EXPECT_EQ(fubo[1].score, 520);
    // Sizes appear in the order they were first deleted, 4 before 2, with the second 4 raising the
    // count of the first entry.
    ASSERT_EQ(fubo[1].eraseList.size(), 2u);
    EXPECT_EQ((std::pair{fubo[1].eraseList[0].size, fubo[1].eraseList[0].qty}), (std::pair{4, 2}));
    EXPECT_EQ((std::pair{fubo[1].eraseList[1].size, fubo[1].eraseList[1].qty}), (std::pair{2, 1}));
    EXPECT_TRUE(fubo[2].eraseList.empty());

    const auto erase = GameRecordLists::CreateEraseFuboList(record, ThreeCharaParams());
    ASSERT_EQ(erase.size(), 3u);
    // Deletions of 4, 2 and 4 make 10 blocks in 3 deletions, the largest 4.
    EXPECT_EQ(erase[1].eraseSize, 10);
    EXPECT_EQ(erase[1].eraseQty, 3);
    EXPECT_EQ(erase[1].maxSize, 4);
    EXPECT_FLOAT_EQ(erase[1].averageSize, 10.0f / 3.0f);
    // With no deletions the average must be 0 and not the result of dividing by zero.
    EXPECT_EQ(erase[2].eraseQty, 0);
    EXPECT_EQ(erase[2].averageSize, 0.0f);
    const auto sizes = GameRecordLists::CreateEraseSizeList(record, ThreeCharaParams());
    std::vector<std::pair<int, int>> sizePairs;
    for (const auto& s : sizes) {
        sizePairs.emplace_back(s.size, s.qty);
    }
    // Here the sizes of all characters are merged and sorted upwards: the 3 comes from chara0, the
    // 2 and the two 4s from chara1.
    EXPECT_EQ(sizePairs, (std::vector<std::pair<int, int>>{{2, 1}, {3, 1}, {4, 2}}));
}

}  // namespace
}  // namespace Zavel::Scenes::Game
