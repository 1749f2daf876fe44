/*
 * Checks how GameProfileScoreInfo::Create turns a play into a response with two halves, the
 * high-score deck and the play data. The fixture fills a Play with pointers to its own characters
 * and record, so a test sets only the inputs it is about, calls Create and reads the result.
 * Optional inputs stay unset unless a test points them at a local object, which has to live until
 * Create has returned. Bonus rates are thousandths of the base score.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Scenes/Game/GameCharaInfo.h"
#include "Scenes/Game/GameProfileScoreInfo.h"
#include "Scenes/Game/GameRecord.h"
#include "tests/game/ThreeCharaParams.h"

namespace Zavel::Scenes::Game {
namespace {

using Zavel::Common::Network::Http::Protocol::Data::CharaCardFrameGrade;
using Zavel::Common::Network::Http::Protocol::Data::PropData;
using Zavel::Common::Network::Http::Protocol::Data::PuzzleType;

// Only the id and the rarity are read back by these tests; the other Init arguments are fillers.
GameSceneCardParam SceneCard(const char* id, std::int32_t rarity) {
    GameSceneCardParam card;
    card.Init(id, rarity, "", 0, 1, {});
    return card;
}

// play holds the addresses of record and charas, so the members have to live together. Updates a
// test makes to record after construction still reach Create through the pointer.
struct PlayResultDetailsRecordTest : ::testing::Test {
    std::vector<GameCharaParam> charas = ThreeCharaParams();
    GameRecord record;
    GameProfileScoreInfo::Play play;

    PlayResultDetailsRecordTest() {
        GameCharaInfo info;
        info.Init(charas);
        record.Init(info);
        play.record = &record;
        play.charaParams = &charas;
        play.playerLevel = 12;
        play.getPlayerExp = 340;
        play.puzzleType = PuzzleType::stagemap;
        play.stagemapNameMsgId = "map_1";
        play.stageNameMsgId = "stage_3";
        play.maxCombo = 8;
        play.coin = 77;
    }
};

}  // namespace

TEST_F(PlayResultDetailsRecordTest, TheScoreIsTheBasePlusEachBonusRoundedUp) {
    struct Case {
        std::int64_t base;
        std::int32_t levelRate, itemRate, mapRate;
        std::int64_t level, item, map, total;
    };
    // Take the first row: 100000 × 125 / 1000 is 12500 and 100000 × 3 / 1000 is 300, which with
    // the base makes 112800. Each bonus is rounded before the sum: the second row gives 1001 + 2 +
    // 1000 + 1001 = 3004, where rounding the sum would give 3003.
    const std::vector<Case> cases = {
        {100000, 125, 0, 3, 12500, 0, 300, 112800},
        // A remainder rounds the bonus up: 1001 × 1 / 1000 is 1.001.
        {1001, 1, 999, 1000, 2, 1000, 1001, 3004},
        {0, 125, 125, 125, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        GameContinueInfo rates;
        rates.Init(c.levelRate, c.itemRate, c.mapRate, 0, 0, 0, 0, 0, 0);
        // rates lives for one pass only, so the pointer is set anew before each Create.
        play.continueInfo = &rates;
        play.realNormalScore = c.base;
        // Copies the play data out, because the response is a temporary that is gone after this
        // statement.
        const auto data = *GameProfileScoreInfo::Create(play).highScorePlayData;
        EXPECT_EQ(data.scoreBase, c.base);
        EXPECT_EQ(data.scorePlayerLevel, c.level);
        EXPECT_EQ(data.scoreItem, c.item);
        EXPECT_EQ(data.scoreStagemap, c.map);
        EXPECT_EQ(data.score, c.total);
        EXPECT_EQ(data.scorePlayerLevelRate, c.levelRate);
        EXPECT_EQ(data.scoreStagemapRate, c.mapRate);
    }
}

TEST_F(PlayResultDetailsRecordTest, TheDeckAndFiguresComeFromThePlayAndItsRecord) {
    const std::vector<GameSceneCardParam> oneCard = {SceneCard("scene_9", 4)};
    GamePropParam props;
    props.Init(PropData{"fire", {}}, std::nullopt, PropData{"ice", {}});
    play.sceneCardParams = &oneCard;
    play.props = &props;
    play.mainCharaCardFrameGrade = CharaCardFrameGrade::rank_high;
    // By character, chara1 has two erasures averaging (4 + 2) / 2 = 3. By size, over both
    // characters, there is one erasure of 2 and two of 4.
    record.UpdateCharaBlockDeleteSize("chara1", 4);
    record.UpdateCharaBlockDeleteSize("chara1", 2);
    record.UpdateCharaBlockDeleteSize("chara0", 4);
    record.UpdateCharaBlockScore("chara1", 520);
    record.FeverNum(3);
    record.MainSkillNum(2);

    const auto response = GameProfileScoreInfo::Create(play);
    const auto& deck = *response.highScoreDeckData;
    EXPECT_EQ(deck.charaCardId, "chara0") << "the main character";
    EXPECT_EQ(deck.frameType, CharaCardFrameGrade::rank_high);
    EXPECT_EQ(deck.sceneCardId1, "scene_9");
    EXPECT_EQ(deck.sceneCardRarity1, 4);
    EXPECT_EQ(deck.sceneCardId2, "") << "a deck of one scene card leaves the second empty";
    EXPECT_EQ(deck.sceneCardRarity2, 0);
    // Stops the test if either prop is missing, as the checks below dereference both. The empty
    // middle slot keeps its place; the third prop does not move up.
    ASSERT_TRUE(deck.prop1 && deck.prop3);
    EXPECT_EQ(deck.prop1->propKind, "fire");
    EXPECT_FALSE(deck.prop2);
    EXPECT_EQ(deck.prop3->propKind, "ice");

    const auto& data = *response.highScorePlayData;
    EXPECT_EQ(data.playerLevel, 12);
    EXPECT_EQ(data.exp, 340);
    EXPECT_EQ(data.puzzleType, PuzzleType::stagemap);
    EXPECT_EQ(data.stagemapNameMsgId, "map_1");
    EXPECT_EQ(data.stageNameMsgId, "stage_3");
    EXPECT_EQ(data.maxCombo, 8);
    EXPECT_EQ(data.coin, 77);
    EXPECT_EQ(data.fever, 3);
    EXPECT_EQ(data.skill, 2);
    ASSERT_TRUE(data.eraseFuboList && data.eraseSizeList && data.chainList);
    // The list has an entry for each character, even the third, for which nothing was recorded, so
    // index 1 is chara1.
    ASSERT_EQ(data.eraseFuboList->size(), 3u);
    EXPECT_EQ((*data.eraseFuboList)[1].score, 520);
    EXPECT_EQ((*data.eraseFuboList)[1].eraseQty, 2);
    EXPECT_FLOAT_EQ((*data.eraseFuboList)[1].averageSize, 3.0f);
    std::vector<std::pair<int, int>> sizes;
    for (const auto& s : *data.eraseSizeList) {
        sizes.emplace_back(s.size, s.qty);
    }
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{2, 1}, {4, 2}}));
}

// With continueInfo, props and sceneCardParams left unset, the total is the bare base score and
// the deck fields stay empty.
TEST_F(PlayResultDetailsRecordTest, APlayWithoutBonusesPropsOrSceneCardsStillMakesARecord) {
    play.realNormalScore = 5000;
    const auto response = GameProfileScoreInfo::Create(play);
    EXPECT_EQ(response.highScorePlayData->score, 5000);
    EXPECT_EQ(response.highScoreDeckData->sceneCardId1, "");
    EXPECT_FALSE(response.highScoreDeckData->prop1);
}

}  // namespace Zavel::Scenes::Game
