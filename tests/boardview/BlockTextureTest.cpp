#include <gtest/gtest.h>

#include "Scenes/Game/Blocks/BlockTextureManager.h"
#include "tests/boardview/BoardArtFixture.h"

namespace Zavel::Scenes::Game::Blocks {
namespace {

class BlockTextureTest : public BoardArtFixture {
protected:
    // The sprite's texels, row by row from its lower-left corner, read back from its atlas.
    static std::vector<std::uint8_t> Texels(const engine::Sprite& sprite) {
        const auto& atlas = *sprite.texture;
        std::vector<std::uint8_t> out;
        for (int y = 0; y < static_cast<int>(sprite.rect.height); ++y) {
            int row = atlas.Height() - 1 - (static_cast<int>(sprite.rect.y) + y);
            auto at = atlas.Pixels().begin() +
                      (static_cast<std::ptrdiff_t>(row) * atlas.Width() + sprite.rect.x) * 4;
            out.insert(out.end(), at, at + static_cast<std::ptrdiff_t>(sprite.rect.width) * 4);
        }
        return out;
    }
    // The source picture the same way (bottom row first).
    static std::vector<std::uint8_t> Texels(const engine::Texture& texture) {
        std::vector<std::uint8_t> out;
        for (int row = texture.Height() - 1; row >= 0; --row) {
            auto at =
                texture.Pixels().begin() + static_cast<std::ptrdiff_t>(row) * texture.Width() * 4;
            out.insert(out.end(), at, at + texture.Width() * 4);
        }
        return out;
    }
    static std::string Block(const std::string& id, const char* look) {
        return "Ids/Block/" + id + "/cha_block_" + id + "_" + look;
    }

    BlockTextureManager manager;
};

TEST_F(BlockTextureTest, EverySetShowsItsOwnPicturesFromTwoAtlases) {
    manager.CreateBlockSprite({"c1", "c2"}, {"b1"}, "m1", {"t1"});
    const auto& chara = manager.Texture(BlockTextureManager::ETexture::Chara);
    const auto& other = manager.Texture(BlockTextureManager::ETexture::Other);
    ASSERT_EQ(chara.Atlases().size(), 1u);
    ASSERT_EQ(other.Atlases().size(), 1u);

    struct Case {
        const engine::SpritePtr& sprite;
        std::string source;
        const engine::TexturePtr& atlas;
    };
    const auto& c2 = manager.GetBlockSpriteSet(1);
    const auto& boss = *manager.GetBossSpriteSet();
    const auto& bomb = manager.GetBombSpriteSet("b1");
    const auto& chest = manager.GetChestSpriteSet("t1");
    const auto& coin = manager.GetBonusSpriteSet(EBonusType::Coin);
    const auto& point = manager.GetBonusSpriteSet(EBonusType::Point);
    for (const Case& c :
         {Case{c2.Base(), Block("c2", "v00"), chara.Atlases()[0]},
          Case{c2.Front(), Block("c2", "v00on"), chara.Atlases()[0]},
          Case{c2.BaseSp(), Block("c2", "v01"), chara.Atlases()[0]},
          Case{c2.FrontSp(), Block("c2", "v01on"), chara.Atlases()[0]},
          Case{bomb.Base(), "Scenes/Game/Bomb/b1/bom_block_b1_v00", other.Atlases()[0]},
          Case{boss.Base(), "Ids/Boss/m1/bos_block_m1_v00", other.Atlases()[0]},
          Case{boss.Front(), "Ids/Boss/m1/bos_block_m1_v00_glow", other.Atlases()[0]},
          Case{boss.BaseSp(), "Ids/Boss/m1/bos_block_m1_v00", other.Atlases()[0]},
          Case{boss.FrontSp(), "Ids/Boss/m1/bos_block_m1_v01", other.Atlases()[0]},
          Case{chest.FrontSp(), "Ids/Chest/t1_v00", other.Atlases()[0]},
          Case{coin.Base(), "Scenes/Game/BonusBlock/coin01/bns_block_coin01_v00",
               other.Atlases()[0]},
          Case{point.BaseSp(), "Scenes/Game/BonusBlock/point01/bns_block_point01_v00",
               other.Atlases()[0]}}) {
        SCOPED_TRACE(c.source);
        ASSERT_TRUE(c.sprite);
        EXPECT_EQ(c.sprite->texture, c.atlas);
        EXPECT_EQ(c.sprite->pivot.x, 0.5f);
        EXPECT_EQ(c.sprite->pivot.y, 0.5f);
        EXPECT_EQ(Texels(*c.sprite), Texels(*Loader()->GetTexture2D(c.source)));
    }
    EXPECT_FALSE(bomb.Front());
    EXPECT_FALSE(bomb.BaseSp());
    EXPECT_FALSE(bomb.FrontSp());
    EXPECT_THROW(manager.GetBombSpriteSet("b2"), std::out_of_range);
}

TEST_F(BlockTextureTest, MissingAndRepeatedPicturesTable) {
    // The mid-boss character comes without its alert looks; c1 plays twice.
    Loader()->AddObject<engine::Texture>(Block("c3", "v01"), nullptr);
    Loader()->AddObject<engine::Texture>(Block("c3", "v01on"), nullptr);
    manager.CreateBlockSprite({"c1", "c3", "c1"}, {}, std::nullopt, {});

    const auto& c1 = manager.GetBlockSpriteSet(0);
    const auto& midBoss = manager.GetBlockSpriteSet(1);
    const auto& again = manager.GetBlockSpriteSet(2);
    EXPECT_EQ(midBoss.BaseSp(), midBoss.Base());
    EXPECT_EQ(midBoss.FrontSp(), midBoss.Front());
    EXPECT_NE(midBoss.Base(), midBoss.Front());
    EXPECT_EQ(again.Base()->rect, c1.Base()->rect);
    EXPECT_EQ(again.FrontSp()->rect, c1.FrontSp()->rect);
    const auto& names = manager.Texture(BlockTextureManager::ETexture::Chara).TextureNames();
    EXPECT_EQ(names.size(), 6u);  // c1's four looks once, c3's two
    EXPECT_EQ(manager.GetBossSpriteSet(), nullptr);

    BlockTexture texture;
    texture.Init();
    texture.AddLoadTexture("a", Loader()->GetTexture2D(Block("c1", "v00")));
    texture.AddLoadTexture("a", Loader()->GetTexture2D(Block("c2", "v00")));
    texture.AddLoadTexture("none", nullptr);
    texture.PackTextures();
    EXPECT_EQ(texture.TextureNames(), std::vector<std::string>{"a"});
    EXPECT_TRUE(texture.CreateSprite("a"));
    EXPECT_FALSE(texture.CreateSprite("none"));
    EXPECT_FALSE(texture.CreateSprite("never added"));
}

TEST_F(BlockTextureTest, ASetLargerThanOneAtlasSpillsIntoFurtherAtlasesWithOneReport) {
    BlockTexture texture;
    texture.Init();
    // Five of 1024² fill one 2048² atlas and spill one; a picture past 2048 fits nowhere.
    for (int i = 0; i < 5; ++i) {
        texture.AddLoadTexture("big" + std::to_string(i),
                               std::make_shared<engine::Texture>(1024, 1024));
    }
    texture.AddLoadTexture("huge", std::make_shared<engine::Texture>(2049, 16));
    texture.AddLoadTexture("small", Loader()->GetTexture2D(Block("c1", "v00")));
    harness.ClearLogs();
    ASSERT_NO_THROW(texture.PackTextures());

    EXPECT_EQ(texture.Atlases().size(), 2u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(texture.CreateSprite("big" + std::to_string(i))) << i;
    }
    EXPECT_EQ(texture.CreateSprite("big4")->texture, texture.Atlases()[1]);
    EXPECT_EQ(Texels(*texture.CreateSprite("small")),
              Texels(*Loader()->GetTexture2D(Block("c1", "v00"))));
    EXPECT_FALSE(texture.CreateSprite("huge"));
    auto warnings = harness.LogsOfType(engine::LogType::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].condition.find("2 atlases"), std::string::npos);
    EXPECT_NE(warnings[0].condition.find("huge"), std::string::npos);
}

}  // namespace
}  // namespace Zavel::Scenes::Game::Blocks
