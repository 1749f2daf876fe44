// The small pieces of card display every card screen shares: the use-point text at its display
// limit, the scene-card name colour by rarity and the rank-up bonus ids.
#include <gtest/gtest.h>

#include "Common/Master/MasterManager.h"
#include "Scenes/Common/CharaCard/CharaCardUtility.h"
#include "Scenes/Common/SceneCard/SceneCardFontColorUtility.h"

namespace Zavel::Scenes::Common {
namespace {

TEST(CardDisplayDataTest, TheUsePointTextStopsAtItsLimit) {
    Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster(
        {{"G_CharaCard_UsePoint_MaxPoint", "{0}+"}});
    EXPECT_EQ(CharaCard::MakeUsePointText(99999, 99999), "99999");
    EXPECT_EQ(CharaCard::MakeUsePointText(100000, 99999), "99999+");
    EXPECT_STREQ(CharaCard::CharaCardRankBonusTextIds::EachRank[1], "M_unknown");
    EXPECT_STREQ(CharaCard::CharaCardRankBonusTextIds::EachRank[7],
                 "G_characard_rankup_bonus_rank_7");
}

TEST(CardDisplayDataTest, ARarityOutsideTheTableIsWhite) {
    const struct {
        int rarity;
        float red, green, blue;
    } cases[] = {
        {0, 1, 1, 1},
        {1, 117.0f / 255, 64.0f / 255, 15.0f / 255},
        {4, 55.0f / 255, 50.0f / 255, 47.0f / 255},
        {5, 112.0f / 255, 68.0f / 255, 0},
        {6, 1, 1, 1},
    };
    for (const auto& c : cases) {
        const engine::Color color = SceneCard::GetFontColor(c.rarity);
        EXPECT_FLOAT_EQ(color.r, c.red) << c.rarity;
        EXPECT_FLOAT_EQ(color.g, c.green) << c.rarity;
        EXPECT_FLOAT_EQ(color.b, c.blue) << c.rarity;
        EXPECT_FLOAT_EQ(color.a, 1) << c.rarity;
    }
}

}  // namespace
}  // namespace Zavel::Scenes::Common
