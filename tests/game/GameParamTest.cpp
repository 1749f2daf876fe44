/*
 * Checks how the parameters of a play are put together: the mode read from the stage's challenges,
 * the records that a single or a room play stores, and the running sums of the gauge tables. Two
 * small builders supply stages and characters, and each test fills its own parameter objects
 * without running a scene.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "Scenes/Game/GameParam.h"
#include "Scenes/Game/GameSkillGaugeParam.h"

namespace {

using Zavel::Scenes::Game::GameCharaParam;
using Zavel::Scenes::Game::GameParam;
using Zavel::Scenes::Game::GameSkillGaugeParam;
using Zavel::Scenes::Game::GameStageInfo;
using ConditionType = Zavel::Common::Master::Data::StageChallengeMaster::ConditionType;
using EMode = GameParam::EMode;

// An empty optional gives a challenge that has no master. The list itself is made even for no
// conditions, which is a different case from a stage without a list.
GameStageInfo::StageData stageOf(const std::vector<std::optional<ConditionType>>& conditions) {
    GameStageInfo::StageData stage;
    stage.challengeList.emplace();
    for (const auto& condition : conditions) {
        // The reference is good only until the next emplace_back, so each challenge is filled
        // within its own turn.
        auto& challenge = stage.challengeList->emplace_back();
        if (condition) {
            challenge.stageChallengeMaster.emplace().conditionType = *condition;
        }
    }
    return stage;
}

// Only the id and the index differ between characters; the other values are fixed because no test
// here reads them.
GameCharaParam chara(const char* id, int index) {
    GameCharaParam param;
    param.Init(0, id, "", index, 100, 1, {}, {}, false, true, -1);
    return param;
}

// A boss in first place decides the mode whatever the number of challenges. Otherwise exactly one
// challenge gives Introduction, and none or several give Mission.
TEST(GameParamTest, ModeFollowsTheStage) {
    struct Row {
        const char* name;
        std::vector<std::optional<ConditionType>> conditions;
        EMode expected;
    };
    const std::vector<Row> rows = {
        {"boss with one challenge is a boss play", {ConditionType::boss}, EMode::Boss},
        {"boss first of three",
         {ConditionType::boss, ConditionType::score, ConditionType::combo},
         EMode::Boss},
        {"boss not first", {ConditionType::score, ConditionType::boss}, EMode::Mission},
        {"one challenge is the tutorial", {ConditionType::score}, EMode::Introduction},
        {"a mid boss alone is no boss", {ConditionType::mid_boss}, EMode::Introduction},
        {"two challenges", {ConditionType::score, ConditionType::combo}, EMode::Mission},
        {"a challenge without its master", {std::nullopt, ConditionType::score}, EMode::Mission},
        {"no challenges", {}, EMode::Mission},
    };
    for (const auto& row : rows) {
        const auto stage = stageOf(row.conditions);
        EXPECT_EQ(GameParam::GetGameMode(&stage), row.expected) << row.name;
    }
    // No stage at all is a mode of its own, while a stage whose list is absent counts like one
    // with an empty list.
    EXPECT_EQ(GameParam::GetGameMode(nullptr), EMode::CharaPuzzle);
    GameStageInfo::StageData noList;
    EXPECT_EQ(GameParam::GetGameMode(&noList), EMode::Mission);
}

TEST(GameParamTest, SinglePlayStoresItsRecordsAndTakesTheModeFromTheStage) {
    GameParam param;
    // The values before Init. The play below uses 75 seconds so that a stored limit cannot be
    // mistaken for this default.
    EXPECT_FLOAT_EQ(param.LimitTime(), 60.0f);
    EXPECT_EQ(param.MainCharaParam(), nullptr);

    GameStageInfo stage;
    stage.Init(stageOf({ConditionType::boss}), "map1", "map1_name", "stage1", "stage1_name", true,
               false);
    Zavel::Scenes::Game::GameContinueInfo continueInfo;
    continueInfo.Init(10, 20, 30, 40, 50, 15, 1000, 900, 5000);
    param.Init(75.0f, stage, {{"c1", "chest01", 12.0f, 3}}, continueInfo, nullptr, {}, nullptr, {},
               {chara("main", 0), chara("support", 1)}, {}, std::nullopt, nullptr, nullptr,
               nullptr);
    EXPECT_EQ(param.GameMode(), EMode::Boss);
    EXPECT_FLOAT_EQ(param.LimitTime(), 75.0f);
    ASSERT_NE(param.StageInfo(), nullptr);
    EXPECT_EQ(param.StageInfo()->StageId(), "stage1");
    EXPECT_TRUE(param.StageInfo()->Cleared());
    // Must hold before the first chest is read.
    ASSERT_EQ(param.ChestInfos().size(), 1u);
    EXPECT_FLOAT_EQ(param.ChestInfos()[0].EntryTime(), 12.0f);
    EXPECT_EQ(param.ChestInfos()[0].Hp(), 3);
    ASSERT_NE(param.ContinueInfo(), nullptr);
    EXPECT_EQ(param.ContinueInfo()->ContinueTime(), 15);
    EXPECT_EQ(param.ContinueInfo()->RankingHighScore, 5000);
    ASSERT_NE(param.MainCharaParam(), nullptr);
    // Compares addresses: the main character is the first entry of the list itself, not a copy, so
    // the pointer depends on that list staying in place.
    EXPECT_EQ(param.MainCharaParam(), &param.CharaParams().front());
    EXPECT_EQ(param.MainCharaParam()->CharaId(), "main");
    EXPECT_EQ(param.GetGameMultiInfo(), nullptr);

    // A character stage carries no stage at all.
    GameParam charaStage;
    // With no stage to read challenges from, the mode falls to CharaPuzzle.
    charaStage.Init(60.0f, std::nullopt, {}, std::nullopt, nullptr, {}, nullptr, {}, {}, {},
                    std::nullopt, nullptr, nullptr, nullptr);
    EXPECT_EQ(charaStage.GameMode(), EMode::CharaPuzzle);
}

TEST(GameParamTest, RoomPlayHasNoStageContinueMissionsOrProps) {
    GameParam param;
    param.MultiInit(90.0f, nullptr, {}, nullptr, {chara("main", 0), chara("member", 1)}, {}, {},
                    nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(param.GameMode(), EMode::Multi);
    EXPECT_FLOAT_EQ(param.LimitTime(), 90.0f);
    EXPECT_EQ(param.StageInfo(), nullptr);
    EXPECT_EQ(param.ContinueInfo(), nullptr);
    EXPECT_TRUE(param.GameMissions().empty());
    EXPECT_EQ(param.GetGamePropParam(), nullptr);
    // As in a single play, the first character given is the main one.
    EXPECT_EQ(param.MainCharaParam()->CharaId(), "main");
}

// Each entry is the sum of the increments up to it: 5, 3, 2 becomes 5, then 5 + 3 = 8, then 8 + 2
// = 10. A negative increment lowers the sum, and an empty table stays empty. One past 2147483647
// comes out as the lowest 32-bit value, written as a subtraction because its positive part does
// not fit an int literal.
TEST(GameParamTest, GaugeTablesAreRunningSums) {
    struct Row {
        std::vector<std::int32_t> increments;
        std::vector<std::int32_t> expected;
    };
    const std::vector<Row> rows = {
        {{5, 3, 2}, {5, 8, 10}},
        {{}, {}},
        {{4, -1}, {4, 3}},
        // The sums are 32-bit and wrap instead of overflowing.
        {{2147483647, 1}, {2147483647, -2147483647 - 1}},
    };
    for (const auto& row : rows) {
        GameSkillGaugeParam param;
        param.deleteSizeAddGauge = row.increments;
        // A single entry is its own sum, so 7 in every row shows that the skill table is summed
        // apart from the other one.
        param.deleteSizeAddGaugeBySkill = {7};
        std::vector<std::int32_t> sums;
        for (const auto& sum : param.InitDeleteSizeAddGauge()) {
            sums.push_back(sum.Value());
        }
        EXPECT_EQ(sums, row.expected);
        // at() throws on an empty table, so a lost entry fails the test instead of reading out of
        // range.
        EXPECT_EQ(param.InitDeleteSizeAddGaugeBySkill().at(0).Value(), 7);
    }
    EXPECT_EQ(GameSkillGaugeParam{}.ChainGauge(), 1);
}

}  // namespace
