/*
 * Checks the block sprites by value: it reads a sprite's texels back out of the packed atlas and
 * compares them with the picture the loader holds under that name. The base fixture fills the
 * loader's cache first; CreateBlockSprite then turns names into sprite sets, each reached by list
 * position or by id. Two of the tests also drive BlockTexture directly, in the order Init,
 * AddLoadTexture, PackTextures, CreateSprite. Gaps are covered too: absent optional looks,
 * repeated names, needed pictures that are absent, and pictures too large for an atlas.
 */
#include <gtest/gtest.h>

#include "Scenes/Game/Blocks/BlockTextureManager.h"
#include "tests/boardview/BoardArtFixture.h"

namespace Zavel::Scenes::Game::Blocks {
namespace {

class BlockTextureTest : public BoardArtFixture {
protected:
    // The sprite's texels, row by row from its lower-left corner, read back from its atlas.
    static std::vector<std::uint8_t> Texels(const engine::Sprite& sprite) {
        // The texture pointer is dereferenced unchecked, so a caller has to assert that the sprite
        // exists first.
        const auto& atlas = *sprite.texture;
        std::vector<std::uint8_t> out;
        for (int y = 0; y < static_cast<int>(sprite.rect.height); ++y) {
            // The rect counts rows up from the bottom while the pixels are stored top row first.
            // In an atlas 2048 high, a sprite at y 0 has its lowest row at index 2047.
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
        // Runs from the last stored row to the first so that the bytes come out in the same order
        // as from the sprite overload; otherwise equal pictures would compare as different.
        for (int row = texture.Height() - 1; row >= 0; --row) {
            auto at =
                texture.Pixels().begin() + static_cast<std::ptrdiff_t>(row) * texture.Width() * 4;
            out.insert(out.end(), at, at + texture.Width() * 4);
        }
        return out;
    }
    // The id goes in twice, as folder and as part of the file name: Block("c2", "v00on") gives
    // "Ids/Block/c2/cha_block_c2_v00on".
    static std::string Block(const std::string& id, const char* look) {
        return "Ids/Block/" + id + "/cha_block_" + id + "_" + look;
    }

    // Built after the base fixture has filled the cache, and new for each test, so no sprite set
    // carries over from one test to the next.
    BlockTextureManager manager;
};

TEST_F(BlockTextureTest, EverySetShowsItsOwnPicturesFromTwoAtlases) {
    manager.CreateBlockSprite({"c1", "c2"}, {"b1"}, "m1", {"t1"});
    const auto& chara = manager.Texture(BlockTextureManager::ETexture::Chara);
    const auto& other = manager.Texture(BlockTextureManager::ETexture::Other);
    // Both counts are asserted, not just expected, because the table below indexes the first atlas
    // of each.
    ASSERT_EQ(chara.Atlases().size(), 1u);
    ASSERT_EQ(other.Atlases().size(), 1u);

    // Sprite and atlas are references, so a row is only good while what it was built from lives;
    // the names are copied.
    struct Case {
        const engine::SpritePtr& sprite;
        std::string source;
        const engine::TexturePtr& atlas;
    };
    // Characters are looked up by their position in the list passed in, so index 1 is "c2"; bombs
    // and chests are looked up by id.
    const auto& c2 = manager.GetBlockSpriteSet(1);
    const auto& boss = *manager.GetBossSpriteSet();
    const auto& bomb = manager.GetBombSpriteSet("b1");
    const auto& chest = manager.GetChestSpriteSet("t1");
    const auto& coin = manager.GetBonusSpriteSet(EBonusType::Coin);
    const auto& point = manager.GetBonusSpriteSet(EBonusType::Point);
    // The looks do not map alike for every kind: the boss shows v00 both as Base and as BaseSp,
    // its glow as Front and v01 as FrontSp.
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
        // Comparing whole vectors also catches a rect of the wrong area, since their lengths would
        // differ.
        EXPECT_EQ(Texels(*c.sprite), Texels(*Loader()->GetTexture2D(c.source)));
    }
    // A bomb has a single look. Its other three stay empty and do not fall back to Base, so code
    // drawing them has to check.
    EXPECT_FALSE(bomb.Front());
    EXPECT_FALSE(bomb.BaseSp());
    EXPECT_FALSE(bomb.FrontSp());
    // An id that was not passed to CreateBlockSprite throws instead of giving an empty set.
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
    // Without alert looks the set reuses the very same sprites, Base for BaseSp and Front for
    // FrontSp.
    EXPECT_EQ(midBoss.BaseSp(), midBoss.Base());
    EXPECT_EQ(midBoss.FrontSp(), midBoss.Front());
    EXPECT_NE(midBoss.Base(), midBoss.Front());
    // The repeated character has its own set at index 2, yet its sprites are cut from the same
    // atlas area, as each name is packed once.
    EXPECT_EQ(again.Base()->rect, c1.Base()->rect);
    EXPECT_EQ(again.FrontSp()->rect, c1.FrontSp()->rect);
    const auto& names = manager.Texture(BlockTextureManager::ETexture::Chara).TextureNames();
    EXPECT_EQ(names.size(), 6u);  // c1's four looks once, c3's two
    EXPECT_EQ(manager.GetBossSpriteSet(), nullptr);

    BlockTexture texture;
    texture.Init();
    texture.AddLoadTexture("a", Loader()->GetTexture2D(Block("c1", "v00")));
    // A second picture under a known name adds no second entry. Which of the two is kept is not
    // checked here.
    texture.AddLoadTexture("a", Loader()->GetTexture2D(Block("c2", "v00")));
    texture.AddLoadTexture("none", nullptr);
    texture.PackTextures();
    EXPECT_EQ(texture.TextureNames(), std::vector<std::string>{"a"});
    EXPECT_TRUE(texture.CreateSprite("a"));
    // A name that was added with null, or never added, yields an empty sprite and no exception.
    EXPECT_FALSE(texture.CreateSprite("none"));
    EXPECT_FALSE(texture.CreateSprite("never added"));
}

// A picture the play needs and the load did not bring (a character nobody drew, a bomb, a boss
// or a chest) wears the magenta placeholder, named in one warning; optional looks fall back.
TEST_F(BlockTextureTest, MissingNeededPicturesAreDrawnAsPlaceholdersAndReportedOnce) {
    // Drops what was logged so far, so the count below covers CreateBlockSprite alone.
    harness.ClearLogs();
    manager.CreateBlockSprite({"c1", "nobody", "nobody"}, {"b9"}, "m9", {"t9"});
    const auto warnings = harness.LogsOfType(engine::LogType::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    for (const char* name :
         {"Ids/Block/nobody/cha_block_nobody_v00", "Ids/Block/nobody/cha_block_nobody_v00on",
          "Scenes/Game/Bomb/b9/bom_block_b9_v00", "Ids/Boss/m9/bos_block_m9_v00",
          "Ids/Chest/t9_v00"}) {
        EXPECT_NE(warnings[0].condition.find(name), std::string::npos) << name;
    }
    EXPECT_EQ(warnings[0].condition.find("cha_block_c1"), std::string::npos);
    // The second search starts one character past the first hit, so it finds something only if the
    // name occurs twice. It relies on the loop above having shown that there is a first hit.
    EXPECT_EQ(
        warnings[0].condition.find("nobody_v00on", warnings[0].condition.find("nobody_v00on") + 1),
        std::string::npos)
        << "a character playing twice is named once";

    const auto& nobody = manager.GetBlockSpriteSet(1);
    const auto& boss = *manager.GetBossSpriteSet();
    for (const engine::SpritePtr& sprite :
         {nobody.Base(), nobody.Front(), nobody.BaseSp(), nobody.FrontSp(),
          manager.GetBombSpriteSet("b9").Base(), boss.Base(), boss.BaseSp(),
          manager.GetChestSpriteSet("t9").Base()}) {
        ASSERT_TRUE(sprite);
        const std::vector<std::uint8_t> texels = Texels(*sprite);
        // Left of the centre, off the cross: magenta, opaque.
        const std::size_t at = (50 * static_cast<std::size_t>(sprite->rect.width) + 25) * 4;
        // The offset picks column 25 of row 50; with a width of 100 that would be (5000 + 25) * 4
        // = 20100. The outer parentheses are needed because the macro would take the commas inside
        // the braces for argument separators.
        EXPECT_EQ((std::vector<std::uint8_t>(texels.begin() + at, texels.begin() + at + 4)),
                  (std::vector<std::uint8_t>{255, 0, 255, 255}))
            << sprite->name;
    }
    EXPECT_NE(manager.GetBlockSpriteSet(0).Base(), nullptr);
}

TEST_F(BlockTextureTest, ASetLargerThanOneAtlasSpillsIntoFurtherAtlasesWithOneReport) {
    BlockTexture texture;
    texture.Init();
    // Five of 1024² fill one 2048² atlas and spill one; a picture past 2048 fits nowhere.
    for (int i = 0; i < 5; ++i) {
        // Each picture needs its own name, because a repeated one would be packed only once and
        // nothing would spill.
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
    // Pictures of equal size are placed in the order they were added: big0 to big3 fill the first
    // atlas and big4 opens the second.
    EXPECT_EQ(texture.CreateSprite("big4")->texture, texture.Atlases()[1]);
    EXPECT_EQ(Texels(*texture.CreateSprite("small")),
              Texels(*Loader()->GetTexture2D(Block("c1", "v00"))));
    EXPECT_FALSE(texture.CreateSprite("huge"));
    auto warnings = harness.LogsOfType(engine::LogType::Warning);
    // The spill and the picture that was left out share one warning, which gives the atlas count
    // and the name.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].condition.find("2 atlases"), std::string::npos);
    EXPECT_NE(warnings[0].condition.find("huge"), std::string::npos);
}

}  // namespace
}  // namespace Zavel::Scenes::Game::Blocks
