/*
 * Checks the small records a play reads: item times converted to seconds, characters found by
 * index, and the values that stand for no score or no size.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Scenes/Game/GameCharaInfo.h"
#include "Scenes/Game/GameDefine.h"
#include "Scenes/Game/GameItemInfo.h"

namespace {

using namespace Zavel::Scenes::Game;

// Only the id and index vary; the fixed score of 120 is read back below.
GameCharaParam chara(const char* id, int index) {
    GameCharaParam param;
    param.Init(7, id, "cat", index, 120, 2, {}, {}, false, true, -1);
    return param;
}

TEST(PlayRecordsTest, ItemExtensionsArriveInMilliseconds) {
    GameItemInfo item;
    EXPECT_FLOAT_EQ(item.PuzzleExtTime(), 0.0f);
    item.Init(2500, 1500);
    EXPECT_FLOAT_EQ(item.PuzzleExtTime(), 2.5f);
    EXPECT_FLOAT_EQ(item.ComboExtTime(), 1.5f);
}

TEST(PlayRecordsTest, CharaInfoLooksUpByCharacterIndex) {
    // With no characters, the lookups answer null and the invalid index.
    GameCharaInfo empty;
    EXPECT_EQ(empty.MainCharaParam(), nullptr);
    EXPECT_EQ(empty.MainCharaIndex(), GameDefine::InvalidCharaIndex);

    // The main character's own index is what counts, not its place.
    GameCharaInfo info({chara("main", 3), chara("support", 1)});
    EXPECT_EQ(info.Count(), 2);
    EXPECT_EQ(info.MainCharaIndex(), 3);
    EXPECT_EQ(info.MainCharaParam()->CharaId(), "main");
    EXPECT_EQ(info.GetParam(GameDefine::InvalidCharaIndex), nullptr);
    // Two characters are held, at 3 and 1, so an index between them still finds nothing.
    EXPECT_EQ(info.GetParam(2), nullptr);
    ASSERT_NE(info.GetParam(1), nullptr);
    EXPECT_EQ(info.GetParam(1)->CharaId(), "support");
    EXPECT_EQ(info.GetParam(1)->Score(), 120);
    EXPECT_TRUE(info.GetParam(1)->IsReplenish());
}

TEST(PlayRecordsTest, InvalidScoreIsTheSmallestScore) {
    // No 64-bit score can be lower, so any score compares at least equal to it.
    EXPECT_EQ(GameDefine::InvalidScore, std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(GameDefine::InvalidExplosionSize, -1);
}

}  // namespace
