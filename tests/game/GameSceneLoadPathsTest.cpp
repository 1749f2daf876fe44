/*
 * Checks which asset paths and card ids are chosen for each loading step, working on GameSceneData
 * built in code. Chara() and Data() make the decks, and the tests ask GameSceneLoadPaths for the
 * block step, the other step, the voices and the game assets. Paths are mostly matched by a part
 * of their text, with exact counts where a surplus path has to be noticed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Scenes/Game/GameSceneLoadPaths.h"

namespace Zavel::Scenes::Game {
namespace {

using testing::ElementsAre;

// Matches the part anywhere in a path, so a negative check on a card id rules out all paths that
// contain it.
bool Has(const std::vector<std::string>& list, const std::string& part) {
    return std::any_of(list.begin(), list.end(), [&](const std::string& path) {
        return path.find(part) != std::string::npos;
    });
}

GameSceneData::CharaData Chara(std::string id, bool special = false) {
    GameSceneData::CharaData chara;
    chara.CharaCardId = std::move(id);
    chara.IsSpecialChara = special;
    return chara;
}

// A deck of a main-skill character, the mid boss and a character a skill brought in; two
// chests share one picture.
GameSceneData Data(std::optional<std::string> bossId, std::string stagemapId) {
    GameSceneData::Values v;
    // An index into charaDatum, so the order of the deck below makes main01 the character with the
    // skill.
    v.mainSkill.CharaIndex = 0;
    v.charaDatum = {Chara("main01"), Chara("mid01"), Chara("new01", true)};
    v.midBossId = "mid01";
    v.bossId = std::move(bossId);
    v.chestDatum = {{.ChestId = "a", .ImageId = "chest02"},
                    {.ChestId = "b", .ImageId = "chest01"},
                    {.ChestId = "c", .ImageId = "chest02"}};
    v.stagemapId = std::move(stagemapId);
    GameSceneData data;
    data.Init(std::move(v));
    return data;
}

TEST(GameSceneLoadPaths, BlockStepSkipsTheMidBossAlertsAndPassesChestPicturesOnce) {
    const GameSceneData data = Data("boss01", "map01");
    const auto ids = GameSceneLoadPaths::BlockIds(data);
    EXPECT_TRUE(Has(ids, "main01")) << testing::PrintToString(ids);
    // Counted rather than searched for, since the mid boss does belong in the list; a third path
    // would mean that its alert pictures came along.
    const auto midBoss = std::count_if(ids.begin(), ids.end(), [](const std::string& path) {
        return path.find("mid01") != std::string::npos;
    });
    EXPECT_EQ(midBoss, 2) << "block and selected block, no alert pictures";
    EXPECT_TRUE(Has(ids, "boss01"));
    EXPECT_FALSE(Has(ids, "bns_block")) << "single play makes no bonus blocks";
    // The chests use chest02, chest01 and chest02 in turn; the repeat is dropped and the order of
    // first use kept.
    EXPECT_THAT(GameSceneLoadPaths::ChestImageIds(data), ElementsAre("chest02", "chest01"));
    EXPECT_THAT(GameSceneLoadPaths::CharaImageIds(data), ElementsAre("main01", "mid01", "new01"));
}

TEST(GameSceneLoadPaths, OtherStepLoadsSkillCharactersOnlyAndTheFittingSilhouette) {
    struct Row {
        std::optional<std::string> bossId;
        std::string stagemapId;
        const char* silhouette;  // null: none
    };
    // A boss selects the Boss silhouette of the map, and a map without a boss selects the
    // Character one.
    for (const Row& row : {Row{"boss01", "map01", "map01/CharacterImage/Boss"},
                           Row{std::nullopt, "map01", "map01/CharacterImage/Character"},
                           Row{std::nullopt, "", nullptr}}) {
        const auto ids = GameSceneLoadPaths::OtherIds(Data(row.bossId, row.stagemapId));
        EXPECT_TRUE(Has(ids, "cha_cardL_main01"));
        EXPECT_FALSE(Has(ids, "mid01")) << "no skill, no card pictures";
        EXPECT_FALSE(Has(ids, "new01"));
        if (row.silhouette) {
            EXPECT_TRUE(Has(ids, row.silhouette)) << testing::PrintToString(ids);
        }
        EXPECT_FALSE(Has(ids, "SkillAnimation/skill_animation_main01"))
            << "the skill reads its animation from the skill content";
        // The silhouette is one path on top of four others, so the exact size also catches a path
        // that none of the searches above looks for.
        EXPECT_EQ(ids.size(), row.silhouette ? 5u : 4u) << testing::PrintToString(ids);
    }
}

TEST(GameSceneLoadPaths, VoicesLeaveOutTheMidBossAndSkillCharactersAndInBuildKeepsTheMain) {
    GameSceneData::Values v;
    // The main character is at index 2 on purpose, so taking the first deck entry would give "a"
    // and fail the second check.
    v.mainSkill.CharaIndex = 2;
    v.charaDatum = {Chara("a"), Chara("mid"), Chara("main"), Chara("added", true)};
    v.midBossId = "mid";
    GameSceneData data;
    data.Init(std::move(v));
    // The flag separates the two lists: without it the mid boss and the added character drop out,
    // with it only the main character stays.
    EXPECT_THAT(GameSceneLoadPaths::VoiceCharaCardIds(data, false), ElementsAre("a", "main"));
    EXPECT_THAT(GameSceneLoadPaths::VoiceCharaCardIds(data, true), ElementsAre("main"));
}

TEST(GameSceneLoadPaths, GameAssetsEndWithTheManagerTemplate) {
    const auto names = GameSceneLoadPaths::GameAssetFileNames("Scenes/Game/GameManagerSingle");
    // The name passed in is the last of the twelve, after the fixed names that start with the
    // canvas.
    ASSERT_EQ(names.size(), 12u);
    EXPECT_EQ(names.front(), "Scenes/Game/UI/GameCanvas");
    EXPECT_EQ(names.back(), "Scenes/Game/GameManagerSingle");
}

}  // namespace
}  // namespace Zavel::Scenes::Game
