/*
 * Checks the two steps that turn a start answer into a play: InitGameSceneData makes the scene
 * data from a pack and the player, and CreateGameParam makes the play's parameters from the pack
 * and that scene data, so the order is fixed. The answers are JSON texts, parsed and put through
 * the pack factory, and one of them is read as three response types to reach the character stage,
 * the stage map and the introduction. Further tests follow the characters, bombs and prop
 * abilities that skills and props add. The last test covers the colour texts of the HUD.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Common/Json/JsonConverter.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Scenes/Game/Bomb/BombLoader.h"
#include "Scenes/Game/GameSceneLoadPaths.h"
#include "Scenes/Game/GameSceneSetup.h"
#include "Scenes/Game/GameSceneUIParam.h"
#include "Scenes/Game/PropItem/AbilityParamUtility.h"
#include "Scenes/Game/PropItem/GameAbilityParams.h"
#include "Scenes/Game/Skill/CardSkill.h"
#include "Scenes/Game/Skill/SkillRequireParam.h"
#include "Scenes/Game/ToGameSceneDataPackFactory.h"

namespace Zavel::Scenes::Game {
namespace {

namespace Protocol = Zavel::Common::Network::Http::Protocol;
namespace Master = Zavel::Common::Master::Data;
using Zavel::Common::Json::JsonConverter;
namespace IdLoader = Zavel::Common::Resource::AssetBundle::Loader::IdLoader;

// The tests look for the number 42 on deck characters and on those a skill adds.
const GameSceneData::UserData player{42, "ぷれいやー"};

// A character-stage answer: the deck names chara001 twice, so the main skill's character is
// the later entry; chests arrive out of order, two of them at one second.
const char* charaStageAnswer = R"({
    "puzzleSecond": 60,
    "fuboList": [{"fuboId": "chara001", "score": 100, "skillRank": 3, "frameType": "rank_high"},
                 {"fuboId": "chara002", "score": 200, "skillRank": 1},
                 {"fuboId": "chara001", "score": 300, "skillRank": 2}],
    "chestList": [{"chestId": "late", "second": 50, "grade": 3, "hp": 4},
                  {"chestId": "tieA", "second": 10, "grade": 1, "hp": 1},
                  {"chestId": "tieB", "second": 10, "grade": 2, "hp": 2}],
    "sceneCardData2": {"sceneCardId": "scene02", "rarity": 5, "rank": 1,
                       "skillData": {"cost": 9, "selectType": "None", "actionType": "PassiveChainBuff",
                                     "actionParamJson": "{\"chainDistRate\": 1.5}"}},
    "mainFuboSkill": {"charaCardId": "chara001", "cardRank": 3, "cost": 12,
                      "selectType": "BlockRandom", "actionType": "Delete"},
    "continueGem": 5, "continueTime": 15, "puzzleExtTime": 10000, "comboExtTime": 2000,
    "charaCardBgmData": {"bgmFileNames": {"game_fever": "f.acb", "game_normal": "n.acb"}},
    "highScore": 1000, "highScoreCharaCard": 900, "highScoreRanking": 5000000000})";

// value() throws when the text does not parse, so a broken answer ends the test here and not in a
// later check.
std::shared_ptr<ToGameSceneDataPack> CharaStagePack() {
    return ToGameSceneDataPackFactory::CreateToGameSceneDataPackStageChara(
        JsonConverter::FromJson<Protocol::StagecharaPuzzleStartGameRespone>(charaStageAnswer)
            .value());
}

// Makes a cleared stage with two challenges, of which only the first has the given type. Both
// carry a boss and a mid boss, whatever their type, so set-up code that went by the presence of a
// boss, or read the second challenge, would give a different result.
Protocol::Data::StageData StageWithFirstChallenge(
    Master::StageChallengeMaster::ConditionType type) {
    Protocol::Data::StageData stage;
    stage.stageMaster = Master::StageMaster{};
    stage.stageMaster->stagemapId = "map01";
    stage.stageMaster->stageId = "stage01";
    stage.stageMaster->stageNameMsgId = "stage_name";
    // Differs from the 60 seconds in the start answer, so a test can tell which of the two became
    // the time limit.
    stage.stageMaster->puzzleSecond = 80;
    stage.isCleared = true;
    Protocol::Data::StageData::StageChallengeData first;
    first.stageChallengeMaster = Master::StageChallengeMaster{};
    first.stageChallengeMaster->conditionType = type;
    first.bossMaster = Master::BossMaster{};
    first.bossMaster->bossId = "boss01";
    first.midBossMaster = Master::MidBossMaster{};
    // Also the second card of the deck, which lets a test see a deck character turn into the mid
    // boss.
    first.midBossMaster->midBossId = "chara002";
    Protocol::Data::StageData::StageChallengeData second = first;
    second.stageChallengeMaster->conditionType = Master::StageChallengeMaster::ConditionType::coin;
    stage.challengeList = std::vector{first, second};
    return stage;
}

TEST(GameSceneSetup, CharacterStageSceneDataFromThePack) {
    const auto pack = CharaStagePack();
    const GameSceneData data = GameSceneSetup::InitGameSceneData(*pack, player);

    EXPECT_EQ(data.MainSkill().CharaIndex, 2) << "the later of two equal deck entries";
    // Agrees with the cardRank 3 of the skill record; the deck entry at index 2 has a skillRank of
    // 2.
    EXPECT_EQ(data.MainSkill().Level, 3);
    EXPECT_EQ(data.MainSkill().ActionType, "Delete");
    EXPECT_FALSE(data.SupportSkill().has_value());
    EXPECT_EQ(GameSceneSetup::SupportCharaIndex(*pack, data), -1);
    EXPECT_TRUE(data.IsSkillEnableCharaIndex(2));
    EXPECT_FALSE(data.IsSkillEnableCharaIndex(0));
    EXPECT_FALSE(data.IsSkillEnableCharaIndex(-1)) << "no support skill matches index -1";

    ASSERT_EQ(data.CharaDatum().size(), 3u);
    EXPECT_EQ(data.CharaDatum()[1].CharaCardId, "chara002");
    EXPECT_EQ(data.CharaDatum()[1].Score, 200);
    EXPECT_EQ(data.CharaDatum()[0].Rank, 3);
    EXPECT_EQ(data.CharaDatum()[0].User.UserNo, 42);
    EXPECT_FALSE(data.CharaDatum()[0].IsSpecialChara);

    // The answer fills only the second scene card slot, so there is one entry, and it keeps its
    // zero-based slot index instead of moving to 0.
    ASSERT_EQ(data.SceneCardDatum().size(), 1u);
    EXPECT_EQ(data.SceneCardDatum()[0].SceneCardIndex, 1) << "the card of deck slot 2";
    EXPECT_EQ(data.SceneCardDatum()[0].Cost, 9);

    ASSERT_EQ(data.ChestDatum().size(), 3u);
    // Sorting by second gives 10, 10, 50. The sort has to be stable, or the two chests at second
    // 10 could change places.
    EXPECT_EQ(data.ChestDatum()[0].ChestId, "tieA") << "equal seconds keep the answer's order";
    EXPECT_EQ(data.ChestDatum()[1].ChestId, "tieB");
    EXPECT_EQ(data.ChestDatum()[2].ChestId, "late");
    // The picture follows the chest's grade, which is 3 for this one, and not its id or its place
    // in the list.
    EXPECT_EQ(data.ChestDatum()[2].ImageId, "chest03");

    EXPECT_FALSE(data.GetStageData().has_value());
    EXPECT_FALSE(data.BossId() || data.MidBossId());
    EXPECT_EQ(data.StagemapId(), "");
    EXPECT_FALSE(data.IsBonusEnable());
    EXPECT_EQ(data.CharaBGMDataInfo().CharaCardId, "chara001");
    EXPECT_EQ(data.CharaBGMDataInfo().CharaBGMFileNameNormal, "n.acb");
    EXPECT_EQ(data.CharaBGMDataInfo().CharaBGMFileNameFever, "f.acb");
    EXPECT_FALSE(GameSceneSetup::CheckForceInBuildLoad(*pack));
}

TEST(GameSceneSetup, FirstChallengeDecidesBossOrMidBoss) {
    using Type = Master::StageChallengeMaster::ConditionType;
    struct Case {
        Type first;
        std::optional<std::string> bossId;
        std::optional<std::string> midBossId;
    };
    // The stage holds the same two bosses in all three cases, so the condition type alone decides:
    // boss sets only the boss id, mid_boss only the mid boss id, and score neither.
    const Case cases[] = {
        {Type::boss, "boss01", std::nullopt},
        {Type::mid_boss, std::nullopt, "chara002"},
        {Type::score, std::nullopt, std::nullopt},
    };
    // The same JSON text as for the character stage, parsed as the response type that the stage
    // map pack takes.
    const auto answer =
        JsonConverter::FromJson<Protocol::PuzzleStartGameRespone>(charaStageAnswer).value();
    for (const Case& c : cases) {
        const auto pack = ToGameSceneDataPackFactory::CreateToGameSceneDataPackStagMap(
            StageWithFirstChallenge(c.first), "map_name", std::nullopt, std::nullopt, std::nullopt,
            answer);
        const GameSceneData data = GameSceneSetup::InitGameSceneData(*pack, player);
        SCOPED_TRACE(static_cast<int>(c.first));
        EXPECT_EQ(data.BossId(), c.bossId);
        EXPECT_EQ(data.MidBossId(), c.midBossId);
        EXPECT_EQ(data.StagemapId(), "map01");
        EXPECT_FALSE(GameSceneSetup::CheckForceInBuildLoad(*pack));

        const auto charas = GameSceneSetup::CreateGameCharaParams(data, nullptr);
        // The mid boss stays in its place in the deck, so there are three characters in each case
        // and chara002 remains at index 1.
        ASSERT_EQ(charas.size(), 3u);
        EXPECT_EQ(charas[1].MidBoss(), c.first == Type::mid_boss);
        EXPECT_EQ(charas[1].Category(), c.first == Type::mid_boss ? "" : "chara")
            << "a mid boss has no category";
    }
}

// Follows each part of the pack into the play's parameters: the stage's names and time from the
// stage data, the chests, continue and item values from the start answer, the prop from the
// factory's argument, and the characters and scene card by way of the scene data.
TEST(GameSceneSetup, GameParamOfAStageMapPlay) {
    const auto answer =
        JsonConverter::FromJson<Protocol::PuzzleStartGameRespone>(charaStageAnswer).value();
    Protocol::Data::PropData prop;
    prop.propKind = "hat";
    const auto pack = ToGameSceneDataPackFactory::CreateToGameSceneDataPackStagMap(
        StageWithFirstChallenge(Master::StageChallengeMaster::ConditionType::score), "map_name",
        prop, std::nullopt, std::nullopt, answer);
    const GameSceneData data = GameSceneSetup::InitGameSceneData(*pack, player);

    const GameParam param = GameSceneSetup::CreateGameParam(*pack, data, nullptr);

    EXPECT_EQ(param.GameMode(), GameParam::EMode::Mission);
    EXPECT_FLOAT_EQ(param.LimitTime(), 80.0f) << "the stage master's seconds";
    ASSERT_NE(param.StageInfo(), nullptr);
    EXPECT_EQ(param.StageInfo()->StagemapId(), "map01");
    EXPECT_EQ(param.StageInfo()->StagemapNameMsgId(), "map_name");
    EXPECT_EQ(param.StageInfo()->StageNameMsgId(), "stage_name");
    EXPECT_TRUE(param.StageInfo()->Cleared());
    ASSERT_EQ(param.ChestInfos().size(), 3u);
    EXPECT_EQ(param.ChestInfos()[0].ChestId(), "tieA");
    // The last chest is the one at second 50, since the parameters keep the sorted order of the
    // scene data.
    EXPECT_FLOAT_EQ(param.ChestInfos()[2].EntryTime(), 50.0f);
    ASSERT_NE(param.ContinueInfo(), nullptr);
    EXPECT_EQ(param.ContinueInfo()->ContinueGem(), 5);
    EXPECT_EQ(param.ContinueInfo()->ContinueTime(), 15);
    // The answer's 10000 is divided by 1000 on the way, which gives 10.
    EXPECT_FLOAT_EQ(param.ItemInfo().PuzzleExtTime(), 10.0f);
    ASSERT_NE(param.GetGamePropParam(), nullptr);
    ASSERT_EQ(param.CharaParams().size(), 3u);
    // Deck entries are not merged: chara001 at index 2 keeps its own 300, although the same card
    // at index 0 has 100.
    EXPECT_EQ(param.CharaParams()[2].Score(), 300);
    EXPECT_EQ(param.CharaParams()[2].UserNo(), 42);
    EXPECT_TRUE(param.CharaParams()[0].IsReplenish());
    ASSERT_EQ(param.SceneCardParams().size(), 1u);
    EXPECT_EQ(param.SceneCardParams()[0].Id(), "scene02");
    EXPECT_EQ(param.SceneCardParams()[0].SceneCardIndex(), 1);
    EXPECT_EQ(param.SceneCardParams()[0].Rarity(), 5);
    const Skill::CardSkill* sceneSkill = param.SceneCardParams()[0].SkillData();
    ASSERT_NE(sceneSkill, nullptr) << "the scene card brings its skill into the play";
    EXPECT_EQ(sceneSkill->param.Cost(), 9);
    EXPECT_EQ(sceneSkill->param.SelectType(), Skill::SkillSelect::None);
    EXPECT_EQ(sceneSkill->param.ActionType(), Skill::SkillAction::PassiveChainBuff);
    EXPECT_EQ(sceneSkill->animation, nullptr) << "its shared animation joins with the play";
}

// Adds prop fields to the shared answer. The text must be one or more complete JSON fields without
// a trailing comma, because the comma is added here.
Protocol::PuzzleStartGameRespone AnswerWithProps(const std::string& props) {
    std::string text = charaStageAnswer;
    // Position 1 is just behind the opening brace, so the new fields come first in the object.
    text.insert(1, props + ",");
    return JsonConverter::FromJson<Protocol::PuzzleStartGameRespone>(text).value();
}

TEST(GameSceneSetup, PropAbilitiesFillTwoSlotsPerProp) {
    // Prop 1 has a main ability, prop 2 none, prop 3 main and sub of one kind that must add up.
    const auto answer = AnswerWithProps(R"(
        "propSkillSet1": {"main": {"skillType": "StartTimeBonus",
                                   "paramJson": "{\"startTimeBonus\":4}"}},
        "propSkillSet3": {"main": {"skillType": "StartComboNumBonus",
                                   "paramJson": "{\"startComboNumBonus\":3}"},
                          "sub": {"skillType": "StartComboNumBonus",
                                  "paramJson": "{\"startComboNumBonus\":2}"}})");
    const auto pack = ToGameSceneDataPackFactory::CreateToGameSceneDataPackStagMap(
        StageWithFirstChallenge(Master::StageChallengeMaster::ConditionType::score), "map_name",
        std::nullopt, std::nullopt, std::nullopt, answer);
    const GameSceneData data = GameSceneSetup::InitGameSceneData(*pack, player);
    // Prop 2 is missing from the answer and is skipped, so the entries are those of props 1 and 3.
    ASSERT_EQ(data.PropSkillDatum().size(), 2u) << "an absent prop set makes no entry";

    const GameParam param = GameSceneSetup::CreateGameParam(*pack, data, nullptr);

    ASSERT_NE(param.AbilityParams(), nullptr);
    // Two prop sets with a main and a sub slot each make four, although the first set has no sub
    // ability: the empty slot is kept and counted.
    EXPECT_EQ(param.AbilityParams()->GameParams().size(), 4u);
    EXPECT_FLOAT_EQ(param.AbilityParams()->GetStartTimeBonus(), 4.0f);
    // The main ability's 3 and the sub ability's 2 are of one kind and must be summed, not
    // replaced by the later one.
    EXPECT_EQ(param.AbilityParams()->GetStartComboNumBonus(), 5);
    // A kind that no prop has reads as 0.
    EXPECT_EQ(param.AbilityParams()->GetStartFeverGaugeBonus(), 0);
}

TEST(GameSceneSetup, UnreadablePropAbilityStopsTheSetUp) {
    // The first set names a kind that does not exist. The second has a known kind, but its
    // parameter text is the JSON value null, which parses and yet holds no parameters; it also
    // sits in the sub slot of another prop, so that path is checked as well.
    const char* cases[] = {
        R"("propSkillSet1": {"main": {"skillType": "NoSuchKind", "paramJson": "{}"}})",
        R"("propSkillSet2": {"sub": {"skillType": "StartTimeBonus", "paramJson": "null"}})",
    };
    for (const char* props : cases) {
        const auto pack = ToGameSceneDataPackFactory::CreateToGameSceneDataPackStagMap(
            StageWithFirstChallenge(Master::StageChallengeMaster::ConditionType::score), "m",
            std::nullopt, std::nullopt, std::nullopt, AnswerWithProps(props));
        // The error has to come from the first step, so no parameters are ever made from an
        // ability that could not be read.
        EXPECT_THROW(GameSceneSetup::InitGameSceneData(*pack, player), PropItem::AbilityParamError)
            << props;
    }
}

TEST(GameSceneSetup, IntroductionForcesInBuildLoading) {
    auto answer =
        JsonConverter::FromJson<Protocol::IntroductionPuzzleStartGameResponse>(charaStageAnswer)
            .value();
    answer.conditionScore = 3000;
    const auto pack = ToGameSceneDataPackFactory::CreateToGameSceneDataPackIntroduction(answer);

    // Only the introduction pack forces this; the character-stage and stage map packs above answer
    // false.
    EXPECT_TRUE(GameSceneSetup::CheckForceInBuildLoad(*pack));
    const GameParam param = GameSceneSetup::CreateGameParam(
        *pack, GameSceneSetup::InitGameSceneData(*pack, player), nullptr);
    EXPECT_EQ(param.GameMode(), GameParam::EMode::Introduction);
    EXPECT_FLOAT_EQ(param.LimitTime(), 60.0f);
}

// A deck of three whose main card (chara001) and support card (chara003) have the skills given
// as the fields of a start answer's skill record.
std::shared_ptr<ToGameSceneDataPack> SkillDeckPack(const std::string& mainSkill,
                                                   const std::string& supportSkill) {
    // Each skill text goes in just before the closing brace of its record, so it must not end with
    // a comma. The three scores differ to show whose score a result was made from. The required
    // score for chara010 is in the answer whatever the skills are, so tests can check when it is
    // used and when it is left out.
    const std::string answer = R"({"puzzleSecond": 60,
        "fuboList": [{"fuboId": "chara001", "score": 100}, {"fuboId": "chara002", "score": 200},
                     {"fuboId": "chara003", "score": 400}],
        "skillRequireData": {"scoreMap": {"chara010": 7000}},
        "mainFuboSkill": {"charaCardId": "chara001", "cost": 12, "selectType": "BlockRandom", )" +
                               mainSkill + R"(},
        "supportFuboSkill": {"charaCardId": "chara003", "cost": 9, "selectType": "BlockRandom", )" +
                               supportSkill + "}}";
    return ToGameSceneDataPackFactory::CreateToGameSceneDataPackStageChara(
        JsonConverter::FromJson<Protocol::StagecharaPuzzleStartGameRespone>(answer).value());
}

// The characters a skill makes appear join after the deck's, scored from their skill's card;
// one named twice keeps the higher rate, and a deck character named by a skill is not doubled.
TEST(GameSceneSetup, TheCharactersTheSkillsBringJoinThePlay) {
    // The main skill names chara010 and the deck's chara002 at rate 50, the support skill chara010
    // again and chara011 at rate 80.
    const auto pack = SkillDeckPack(
        R"("actionType": "Change", "actionParamJson":
            "{\"kind\": \"Chara\", \"changeCharas\": [\"chara010\", \"chara002\"], \"baseScoreRate\": 50}")",
        R"("actionType": "JustBlockCount", "actionParamJson":
            "{\"kind\": \"CharaRandom\", \"changeCharas\": [\"chara010\", \"chara011\"],
              \"baseScoreRate\": 80, \"skillTime\": 1}")");
    const GameSceneData data = GameSceneSetup::InitGameSceneData(*pack, player);

    struct Row {
        std::string id;
        std::int64_t rate;
        bool special, main, support;
    };
    // A deck character that a skill names keeps its place and is not special, but it does take the
    // rate: chara002 gets 50. chara010 belongs to the main skill, which named it first, yet its
    // rate rises from 50 to the support skill's 80. chara011 comes from the support skill alone.
    const std::vector<Row> rows = {{"chara001", 0, false, false, false},
                                   {"chara002", 50, false, false, false},
                                   {"chara003", 0, false, false, false},
                                   {"chara010", 80, true, true, false},
                                   {"chara011", 80, true, false, true}};
    // Asserted before the loop, which indexes the characters by the number of rows.
    ASSERT_EQ(data.CharaDatum().size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& chara = data.CharaDatum()[i];
        SCOPED_TRACE(rows[i].id);
        EXPECT_EQ(chara.CharaCardId, rows[i].id);
        EXPECT_EQ(chara.ScoreRate, rows[i].rate);
        EXPECT_EQ(chara.IsSpecialChara, rows[i].special);
        EXPECT_EQ(chara.IsRelationMainSkill, rows[i].main);
        EXPECT_EQ(chara.IsRelationSupportSkill, rows[i].support);
        EXPECT_EQ(chara.User.UserNo, 42);
    }
    const auto blockIds = GameSceneLoadPaths::BlockIds(data);
    EXPECT_NE(std::find(blockIds.begin(), blockIds.end(),
                        IdLoader::CharaCardIdLoader::GetBlockBaseName("chara011")),
              blockIds.end())
        << "the scene loads a brought character's blocks";
    EXPECT_EQ(GameSceneLoadPaths::VoiceCharaCardIds(data, false),
              (std::vector<std::string>{"chara001", "chara002", "chara003"}))
        << "a brought character has no voices";

    const GameParam param = GameSceneSetup::CreateGameParam(*pack, data, nullptr);
    ASSERT_EQ(param.CharaParams().size(), 5u);
    // Pairs of score and the deck index of the related skill card, -1 for none. A rate of 0 leaves
    // the score alone, so chara001 keeps 100 and chara003 keeps 400. chara002 has its own 200 at
    // rate 50, which makes 100. The added characters start from their skill card's score: chara010
    // from the main card, 100 at 80 for 80, and chara011 from the support card, 400 at 80 for 320.
    const std::pair<std::int64_t, int> scores[] = {
        {100, -1}, {100, -1}, {400, -1}, {100 * 80 / 100, 0}, {400 * 80 / 100, 2}};
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(param.CharaParams()[i].Score(), scores[i].first);
        EXPECT_EQ(param.CharaParams()[i].RelationSkillCharaIndex(), scores[i].second);
        EXPECT_EQ(param.CharaParams()[i].IsReplenish(), i < 3) << "only the deck refills";
        // Index 0 is the main card and index 2 the support card; added characters are related to a
        // skill but carry none themselves.
        EXPECT_EQ(param.CharaParams()[i].SkillData() != nullptr, i == 0 || i == 2);
    }
    ASSERT_NE(param.GetSkillRequireParam(), nullptr);
    const std::int64_t* required = param.GetSkillRequireParam()->CharaScoreMap().Find("chara010");
    ASSERT_NE(required, nullptr) << "the just-block-count support skill reads the answer's scores";
    EXPECT_EQ(*required, 7000);
}

// The bombs the main and the support skill make are loaded once each, in that order; the
// answer's scores are the just-block-count skill's alone.
TEST(GameSceneSetup, TheBombsTheSkillsMakeAreThePlays) {
    // The parameters are a JSON text inside a JSON string. The raw literals keep the backslashes,
    // so the inner quotes reach the parser escaped, and the id is placed between them.
    const auto bomb = [](const std::string& id) {
        return R"("actionType": "Bomb", "actionParamJson": "{\"bombParam\": {\"bombId\": \")" + id +
               R"(\"}}")";
    };
    struct Row {
        std::string main, support;
        std::vector<std::string> bombs;
    };
    // Two different bombs are kept in the order main, then support, and the same bomb in both
    // skills is listed once. A bomb from the support skill alone is found too.
    const std::vector<Row> rows = {
        {bomb("bomb01"), bomb("bomb02"), {"bomb01", "bomb02"}},
        {bomb("bomb01"), bomb("bomb01"), {"bomb01"}},
        {R"("actionType": "Delete")", bomb("bomb02"), {"bomb02"}},
        {bomb(""), R"("actionType": "Delete")", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.main + " / " + row.support);
        const auto pack = SkillDeckPack(row.main, row.support);
        const GameSceneData data = GameSceneSetup::InitGameSceneData(*pack, player);
        EXPECT_EQ(data.BombIds(), row.bombs);
        // Neither a bomb skill nor a delete skill brings characters, so the deck stays at three.
        EXPECT_EQ(data.CharaDatum().size(), 3u);
        const auto blockIds = GameSceneLoadPaths::BlockIds(data);
        // The bombs are loaded in the block step, under the base name the bomb loader gives for
        // the id.
        for (const std::string& id : row.bombs) {
            EXPECT_NE(
                std::find(blockIds.begin(), blockIds.end(), Bomb::BombLoader::GetBombBaseName(id)),
                blockIds.end())
                << id;
        }
        const GameParam param = GameSceneSetup::CreateGameParam(*pack, data, nullptr);
        // The parameter object exists even without a just-block-count skill, but its map must be
        // empty, although the answer names a score for chara010.
        ASSERT_NE(param.GetSkillRequireParam(), nullptr);
        EXPECT_TRUE(param.GetSkillRequireParam()->CharaScoreMap().empty());
    }
}

// The cut is at the first digit and not at a trailing number: "ab12cd3" gives "ab", not "ab12cd".
// An id without digits is its own category.
TEST(GameSceneSetup, CategoryIsTheCardIdBeforeItsFirstDigits) {
    const std::pair<const char*, const char*> cases[] = {
        {"chara001", "chara"}, {"ab12cd3", "ab"}, {"name", "name"}, {"", ""}, {"007x", ""}};
    for (const auto& [id, category] : cases) {
        EXPECT_EQ(GameSceneSetup::CharaCategory(id), category) << id;
    }
}

}  // namespace
}  // namespace Zavel::Scenes::Game

namespace Zavel::Scenes::Game {
namespace {

// The HUD's theme colours come as HTML texts; anything else is no colour.
TEST(GameSceneUIParamTest, HtmlColorTexts) {
    struct Row {
        const char* text;
        std::optional<engine::Color> color;
    };
    // Six digits give a colour with alpha 1; with eight, the last pair is the alpha, so 40 is 64
    // of 255. Both letter cases are read, and 80 is 128 of 255. Refused are a text without the
    // leading #, four or seven digits, and letters beyond F. In "#FF-800" the length fits and the
    // middle pair is "-8", which a parser of signed numbers would accept, so each character has to
    // be a hex digit.
    const std::vector<Row> rows = {
        {"#FF8000", engine::Color{1, 128.0f / 255, 0, 1}},
        {"#ff800040", engine::Color{1, 128.0f / 255, 0, 64.0f / 255}},
        {"#000000", engine::Color{0, 0, 0, 1}},
        {"", std::nullopt},
        {"FF8000", std::nullopt},
        {"#FF80", std::nullopt},
        {"#FF80001", std::nullopt},
        {"#GG8000", std::nullopt},
        {"#FF-800", std::nullopt},
    };
    for (const Row& row : rows) {
        const auto color = GameSceneUIParam::ParseHtmlColor(row.text);
        // Stops at the first row where only one side has a colour, so the row's colour can be read
        // below without a check of its own.
        ASSERT_EQ(color.has_value(), row.color.has_value()) << row.text;
        if (color) {
            EXPECT_FLOAT_EQ(color->r, row.color->r) << row.text;
            EXPECT_FLOAT_EQ(color->g, row.color->g) << row.text;
            EXPECT_FLOAT_EQ(color->b, row.color->b) << row.text;
            EXPECT_FLOAT_EQ(color->a, row.color->a) << row.text;
        }
    }
}

}  // namespace
}  // namespace Zavel::Scenes::Game
