/*
 * Checks how the factory turns three kinds of start answer (stage map, character stage and
 * introduction) into the scene's data pack. Each test parses JSON made of the shared fields plus
 * its own, has the factory build a pack, runs the shared checks and then tests what is special to
 * its kind: where the play time comes from, whether there is a stage, and what happens to props
 * and the challenge bonus. The last two kinds also check the game mode derived from the stage, or
 * from its absence.
 */
#include <gtest/gtest.h>

#include <string>

#include "Common/Json/JsonConverter.h"
#include "Scenes/Game/GameParam.h"
#include "Scenes/Game/ToGameSceneDataPackFactory.h"

namespace Zavel::Scenes::Game {
namespace {

namespace Protocol = Zavel::Common::Network::Http::Protocol;
namespace Master = Zavel::Common::Master::Data;
using Zavel::Common::Json::JsonConverter;

// The fields every start answer shares, with values that differ from each other and from
// the defaults, so a field taken from the wrong place shows.
const std::string commonFields = R"(
    "fuboList": [{"fuboId": "chara001", "score": 100, "skillRank": 3, "frameType": "rank_high"},
                 {"fuboId": "chara002", "score": 200, "skillRank": 1, "frameType": "rank_low"}],
    "chestList": [{"chestId": "c1", "second": 30, "grade": 2, "hp": 5}],
    "sceneCardData1": {"sceneCardId": "scene01", "rarity": 4, "nameMsgId": "n1", "rank": 2},
    "mainFuboSkill": {"charaCardId": "chara001", "cardRank": 3, "cost": 12,
                      "selectType": "Random", "selectParamJson": "{}",
                      "actionType": "Delete", "actionParamJson": "{}"},
    "skillRequireData": {"scoreMap": {"chara001": 77}},
    "scoreBonusRatePlayerLevel": 11, "scoreBonusRateItem": 22, "scoreBonusRateStagemap": 33,
    "continueGem": 5, "continueTime": 15, "puzzleExtTime": 10, "comboExtTime": 2,
    "puzzleMainColor": "#112233", "puzzleSubColor": "#445566",
    "charaCardBgmData": {"bgmFileNames": {"game_normal": "n.acb"}},
    "highScore": 1000, "highScoreCharaCard": 900, "highScoreRanking": 5000000000)";

// The shared fields end without a comma, so non-empty ownFields must begin with one. A field
// missing from that text is missing from the answer too, which is how the tests cover absent
// values.
template <class Response>
Response ParseAnswer(const std::string& ownFields) {
    return JsonConverter::FromJson<Response>("{" + commonFields + ownFields + "}").value();
}

// A failed ASSERT in here returns from this helper only; the calling test goes on with its own
// checks. The assertions therefore guard just the reads that follow them in this function, such as
// indexing a list or opening an optional.
void ExpectCommonFields(const ToGameSceneDataPack& pack) {
    ASSERT_EQ(pack.FuboList().size(), 2u);
    EXPECT_EQ(pack.FuboList()[0].fuboId, "chara001") << "main character first";
    EXPECT_EQ(pack.FuboList()[1].score, 200);
    ASSERT_EQ(pack.ChestList().size(), 1u);
    EXPECT_EQ(pack.ChestList()[0].hp, 5);
    ASSERT_TRUE(pack.SceneCardSkillRank1().has_value());
    EXPECT_EQ(pack.SceneCardSkillRank1()->sceneCardId, "scene01");
    // A card or skill missing from the answer must stay an empty optional, not become a
    // default-built value.
    EXPECT_FALSE(pack.SceneCardSkillRank2().has_value()) << "no second card in the answer";
    ASSERT_TRUE(pack.MainFuboSkill().has_value());
    EXPECT_EQ(pack.MainFuboSkill()->cost, 12);
    EXPECT_FALSE(pack.SupportFuboSkill().has_value()) << "no support skill in the answer";
    ASSERT_TRUE(pack.SkillRequireData().has_value());
    // Find returns a pointer, so it is checked for null before the next line reads through it.
    ASSERT_NE(pack.SkillRequireData()->scoreMap->Find("chara001"), nullptr);
    EXPECT_EQ(*pack.SkillRequireData()->scoreMap->Find("chara001"), 77);
    EXPECT_EQ(pack.ScoreBonusRatePlayerLevel(), 11);
    EXPECT_EQ(pack.ScoreBonusRateItem(), 22);
    EXPECT_EQ(pack.ScoreBonusRateStagemap(), 33);
    EXPECT_EQ(pack.ContinueGem(), 5);
    EXPECT_EQ(pack.ContinueTime(), 15);
    EXPECT_EQ(pack.PuzzleExtTime(), 10);
    EXPECT_EQ(pack.ComboExtTime(), 2);
    EXPECT_EQ(pack.PuzzleMainColor(), "#112233");
    EXPECT_EQ(pack.PuzzleSubColor(), "#445566");
    ASSERT_TRUE(pack.CharaCardBgmData().has_value());
    EXPECT_EQ(pack.PlayerHighScore(), 1000);
    EXPECT_EQ(pack.PlayerHighScoreCharaCard(), 900);
    // The value exceeds the 32-bit range; cut to 32 bits it would read 705032704.
    EXPECT_EQ(pack.RankingHighScore(), 5000000000) << "high scores stay 64-bit";
}

TEST(ToGameSceneDataPack, StageMapPackTakesSecondsFromTheStageMasterAndKeepsItsProps) {
    // The answer has sets 1 and 3 but not 2, and no puzzleSecond. The gap tests that positions are
    // kept, and the missing time leaves the stage master as the source of the seconds.
    const auto answer = ParseAnswer<Protocol::PuzzleStartGameRespone>(R"(,
        "propSkillSet1": {"main": {"skillType": "StartTime", "paramJson": "{}"}},
        "propSkillSet3": {"sub": {"skillType": "StartCombo", "paramJson": "{}"}},
        "challengeBonusRate": 150)");
    Protocol::Data::StageData stage;
    stage.stageMaster = Master::StageMaster{};
    stage.stageMaster->stageId = "stage_01";
    stage.stageMaster->puzzleSecond = 75;
    Protocol::Data::PropData prop;
    prop.propKind = "hat";

    // Props 1 and 3 are given and 2 is left empty, matching the gap in the skill sets.
    const auto pack = ToGameSceneDataPackFactory::CreateToGameSceneDataPackStagMap(
        stage, "map_name", prop, std::nullopt, prop, answer);

    ExpectCommonFields(*pack);
    ASSERT_TRUE(pack->StageData().has_value());
    EXPECT_EQ(pack->StageData()->stageMaster->stageId, "stage_01");
    EXPECT_EQ(pack->StagemapName(), "map_name");
    // 75 was set on the stage master above; the answer offers no play time to confuse it with.
    EXPECT_EQ(pack->PuzzleSecond(), 75);
    EXPECT_EQ(pack->ChallengeBonusRate(), 150);
    ASSERT_TRUE(pack->PropData1().has_value());
    EXPECT_FALSE(pack->PropData2().has_value());
    // A missing set keeps its place as an empty entry. If it were dropped, the set for prop 3
    // would move to index 1 and be taken for prop 2's. The size is asserted first because the
    // lines below index up to 2.
    ASSERT_EQ(pack->PropSkillSetDatum().size(), 3u) << "one entry per prop, in prop order";
    EXPECT_EQ(pack->PropSkillSetDatum()[0]->main->skillType, "StartTime");
    EXPECT_FALSE(pack->PropSkillSetDatum()[1].has_value());
    EXPECT_EQ(pack->PropSkillSetDatum()[2]->sub->skillType, "StartCombo");
}

TEST(ToGameSceneDataPack, CharacterStagePackHasNoStageNoPropsAndNoChallengeBonus) {
    // Unlike the stage-map answer, this one brings its own play time, as there is no stage master
    // to read it from.
    const auto answer =
        ParseAnswer<Protocol::StagecharaPuzzleStartGameRespone>(R"(, "puzzleSecond": 60)");

    const auto pack = ToGameSceneDataPackFactory::CreateToGameSceneDataPackStageChara(answer);

    ExpectCommonFields(*pack);
    EXPECT_FALSE(pack->StageData().has_value());
    EXPECT_EQ(pack->StagemapName(), "");
    EXPECT_EQ(pack->PuzzleSecond(), 60);
    // Fails if any one of the three props is present.
    EXPECT_FALSE(pack->PropData1() || pack->PropData2() || pack->PropData3());
    EXPECT_TRUE(pack->PropSkillSetDatum().empty());
    EXPECT_EQ(pack->ChallengeBonusRate(), 0);
    // A null stage pointer stands for a play without a stage, as in this pack, and selects the
    // character puzzle mode.
    EXPECT_EQ(GameParam::GetGameMode(nullptr), GameParam::EMode::CharaPuzzle);
}

// The introduction answer carries a bare score instead of a stage, so the factory has to build a
// stage with a single challenge around it. The score becomes the challenge's condition text, and
// the cases check that conversion at zero, at ordinary values and beyond 32 bits.
TEST(ToGameSceneDataPack, IntroductionPackAsksForTheAnswersScoreInOneClearChallenge) {
    struct Case {
        std::int64_t conditionScore;
        const char* conditionData;
    };
    const Case cases[] = {
        {3000, "3000"},              // plain digits, no separators
        {1234567, "1234567"},        // no thousands grouping
        {9000000000, "9000000000"},  // beyond 32 bits
        {0, "0"},
    };
    for (const Case& c : cases) {
        // The number is appended last; ParseAnswer adds the closing brace.
        const auto answer = ParseAnswer<Protocol::IntroductionPuzzleStartGameResponse>(
            R"(, "puzzleSecond": 45, "conditionScore": )" + std::to_string(c.conditionScore));

        const auto pack = ToGameSceneDataPackFactory::CreateToGameSceneDataPackIntroduction(answer);

        // Adds the case's score to the failure messages below, including those from the shared
        // checks, which would otherwise not tell which pass of the loop failed.
        SCOPED_TRACE(c.conditionData);
        ExpectCommonFields(*pack);
        EXPECT_EQ(pack->PuzzleSecond(), 45);
        EXPECT_EQ(pack->StagemapName(), "");
        EXPECT_TRUE(pack->PropSkillSetDatum().empty());
        EXPECT_EQ(pack->ChallengeBonusRate(), 0);
        ASSERT_TRUE(pack->StageData().has_value());
        const auto& stage = *pack->StageData();
        ASSERT_TRUE(stage.stageMaster.has_value());
        EXPECT_EQ(stage.stageMaster->stagemapId, "");
        EXPECT_EQ(stage.stageMaster->stageType, Master::StageMaster::StageType::normal);
        // Asserted rather than expected, because front() on an empty list is undefined.
        ASSERT_EQ(stage.challengeList->size(), 1u);
        const auto& challenge = stage.challengeList->front();
        // The built challenge has no boss of either kind and starts as not yet met.
        EXPECT_FALSE(challenge.bossMaster || challenge.midBossMaster || challenge.isCleard);
        const auto& master = *challenge.stageChallengeMaster;
        EXPECT_EQ(master.challengeType, Master::StageChallengeMaster::ChallengeType::clear);
        EXPECT_EQ(master.conditionType, Master::StageChallengeMaster::ConditionType::score);
        // The left side is a string, so this compares the characters and not the pointers.
        EXPECT_EQ(master.conditionData, c.conditionData);
        // The mode is worked out from the built stage itself; the same function returns
        // CharaPuzzle for a null stage.
        EXPECT_EQ(GameParam::GetGameMode(&stage), GameParam::EMode::Introduction);
    }
}

}  // namespace
}  // namespace Zavel::Scenes::Game
