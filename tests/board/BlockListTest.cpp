/*
 * Covers the queries, sorts and random picks of BlockList, and the two searches that BlockSearch
 * runs over such a list. Lists are built from fixture blocks placed at chosen positions, so that
 * distance decides adjacency and character index decides chaining. Many checks compare whole
 * lists, which makes the order of blocks part of the expected result. Searches mark the blocks
 * themselves, so one search has to leave them unmarked for the next.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Scenes/Game/Blocks/BlockList.h"
#include "Scenes/Game/Blocks/BlockSearch.h"
#include "engine/core/random.h"
#include "tests/board/BlockFixture.h"

namespace Zavel::Scenes::Game::Blocks {
namespace {

using EFlags = BlockObject::EFlags;

class BlockListTest : public BlockFixture {
protected:
    BlockList Of(std::initializer_list<BlockObject*> blocks) {
        BlockList list;
        for (auto* b : blocks) {
            list.Add(b);
        }
        return list;
    }
};

TEST_F(BlockListTest, CountsAndSizes) {
    auto* a = Chara(0, {0, 0}, 3);
    auto* b = Chara(0, {1, 0}, 7);
    auto* c = Chara(2, {2, 0}, 2);
    auto* chest = Other(EBlockType::Chest, {3, 0});
    auto* center = Center({4, 0});
    const auto list = Of({a, b, c, chest, center});
    EXPECT_EQ(list.SearchBlockType(EBlockType::Chara), 3);
    EXPECT_EQ(list.SearchCharaIndex(0), 2);
    EXPECT_EQ(list.GetCharaIndexNum(), 2);
    EXPECT_EQ(list.CalcSize(), 3 + 7 + 2 + 1) << "the Center is left out, the chest counted";
    // The chest has size 1, so a minimum of 2 shows that only characters are compared.
    EXPECT_EQ(list.MinSize(), 2);
    EXPECT_EQ(list.MaxSize(), 7);
    b->SetFlag(EFlags::ReserveDelete);
    EXPECT_TRUE(list.SearchTestFlag(EFlags::ReserveDelete | EFlags::Dead));
    // With b reserved for deletion, a and c remain: two blocks of sizes 3 and 2, together 5.
    EXPECT_EQ(list.CalcAliveCharaBlockNum(), 2);
    EXPECT_EQ(list.CalcAliveCharaBlockSize(), 5);
    const auto noChara = Of({chest, center});
    // Without characters the start values come back, 9999999 and 0, so a caller must not take them
    // for real sizes.
    EXPECT_EQ(noChara.MinSize(), 9999999);
    EXPECT_EQ(noChara.MaxSize(), 0);
    EXPECT_EQ(noChara.GetCharaIndexNum(), 0);
    c->ScoreType(GameScoreType::SkillDelete03);
    EXPECT_EQ(list.GetGameScoreType(), GameScoreType::SkillDelete03);
    auto average = Of({a, b, c}).CalcAveragePos();
    EXPECT_FLOAT_EQ(average.x, 1.0f);
}

// Distances from the origin are 1, 3 and 5 for near, mid and far, while their sizes are 5, 9 and
// 1. The two keys thus give different orders, and a sort by the wrong one shows.
TEST_F(BlockListTest, SortsByDistanceAndSize) {
    auto* near = Chara(0, {1, 0}, 5);
    auto* far = Chara(1, {5, 0}, 1);
    auto* mid = Chara(2, {0, 3}, 9);
    auto list = Of({far, near, mid});
    list.SortSize(BlockList::ESort::None);
    EXPECT_EQ(list.List(), (std::vector<BlockObject*>{far, near, mid}));
    list.SortDistance(BlockList::ESort::ascending, {0, 0, 0});
    EXPECT_EQ(list.List(), (std::vector<BlockObject*>{near, mid, far}));
    list.SortDistance(BlockList::ESort::descending, {0, 0, 0});
    EXPECT_EQ(list.List(), (std::vector<BlockObject*>{far, mid, near}));
    list.SortSize(BlockList::ESort::descending);
    EXPECT_EQ(list.List(), (std::vector<BlockObject*>{mid, near, far}));
}

TEST_F(BlockListTest, RandomPicksOnEmptyAndShortLists) {
    BlockList empty;
    EXPECT_EQ(empty.GetBlockRand(), nullptr);
    const auto origin = empty.CalcAveragePos();
    EXPECT_EQ(origin, (engine::Vec3{0, 0, 0}));
    auto* a = Chara(0, {0, 0});
    auto* b = Chara(1, {1, 0});
    engine::Random::SeedShared(9);
    BlockList picked;
    // Asking for more than there are distinct blocks takes each once instead of redrawing forever.
    Of({a, b, a}).GetBlockListRand(picked, 5);
    EXPECT_EQ(picked.Count(), 2);
    EXPECT_TRUE(picked.SearchBlock(a) && picked.SearchBlock(b));
    // The output list still holds two blocks here; a pick replaces its contents, so an empty
    // source leaves it empty.
    empty.GetBlockListRand(picked, 3);
    EXPECT_EQ(picked.Count(), 0);
}

TEST_F(BlockListTest, FloodSearchFollowsChainsAndAdjacency) {
    auto* center = Center({0, 0});
    auto* a = Chara(0, {1, 0});
    auto* b = Chara(0, {2, 0});
    auto* c = Chara(2, {3, 0});  // 0 chains with 2
    auto* d = Chara(1, {4, 0});
    auto* far = Chara(0, {9, 0});
    auto* busy = Chara(0, {1, 1});
    busy->SetFlag(EFlags::ReserveDelete);
    const auto board = Of({center, a, b, c, d, far, busy});
    BlockSearch search;
    search.Init(board);
    // The deepest path finishes first and lands whole, in path order.
    EXPECT_EQ(search.SearchChainEasy(a, false).List(), (std::vector<BlockObject*>{a, b, c}));
    EXPECT_EQ(search.SearchChainEasy(far, false).List(), (std::vector<BlockObject*>{far}));
    EXPECT_EQ(search.SearchChainEasy(center, true).List(), (std::vector<BlockObject*>{center}))
        << "an unselected Center leads nowhere";
    // A starting block is taken even when it is reserved for deletion. As a neighbour it is
    // skipped: from b it could only be reached through a, which lies 1 away from it.
    EXPECT_EQ(search.SearchChainEasy(busy, false).List().front(), busy);
    EXPECT_FALSE(search.SearchChainEasy(b, true).SearchBlock(busy));
    EXPECT_EQ(search.SearchChainEasy(b, true).Count(), 4) << "a, b, c, d with any-chain";
    const auto onlyRight = [](const BlockObject& from, const BlockObject& to) {
        return to.Pos().x > from.Pos().x;
    };
    // The extra condition drops a, which lies to the left; d is still barred by its character.
    EXPECT_EQ(search.SearchChainEasy(b, false, onlyRight).List(),
              (std::vector<BlockObject*>{b, c}));
    for (auto* block : board.List()) {
        // A mark left on a block would carry over into the next search on the same board.
        EXPECT_FALSE(block->IsSearched);
    }
}

TEST_F(BlockListTest, LongestPathOfFifteenInALine) {
    BlockList board;
    for (int i = 0; i < 15; ++i) {
        board.Add(Chara(1, {static_cast<float>(i), 0}));
    }
    BlockSearch search;
    search.Init(board);
    EXPECT_EQ(search.SearchChain(board.Item(0), false).List(), board.List());
    // From the middle the path can take only one side: blocks 7 to 14, or 7 down to 0, are 8
    // either way. A flood would return all 15.
    EXPECT_EQ(search.SearchChain(board.Item(7), false).Count(), 8) << "one way only";
}

}  // namespace
}  // namespace Zavel::Scenes::Game::Blocks
