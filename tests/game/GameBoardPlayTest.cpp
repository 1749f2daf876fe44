/*
 * Checks how the play's parameters turn into the setup of the board's block generator. PlayOf
 * builds a stage from a list of challenge conditions and puts it into a GameParam, and
 * MakeBlockGeneratorPlay derives the mode and the optional boss from that. The order of the
 * conditions matters, since the first one decides the mode.
 */
#include "Scenes/Game/GameBoardPlay.h"

#include <gtest/gtest.h>

#include <optional>

#include "Scenes/Game/GameParam.h"

namespace {

using Zavel::Scenes::Game::GameParam;
using Zavel::Scenes::Game::GameStageInfo;
using Zavel::Scenes::Game::MakeBlockGeneratorPlay;
using ConditionType = Zavel::Common::Master::Data::StageChallengeMaster::ConditionType;
using Play = Zavel::Scenes::Game::Blocks::BlockGeneratorPlay;

GameParam PlayOf(const std::vector<ConditionType>& conditions) {
    GameStageInfo::StageData data;
    data.challengeList.emplace();
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        auto& challenge = data.challengeList->emplace_back();
        challenge.stageChallengeMaster.emplace().conditionType = conditions[i];
        if (conditions[i] == ConditionType::boss) {
            auto& boss = challenge.bossMaster.emplace();
            // The index goes into the id, so a test can tell which challenge a boss came from: a
            // boss in first place is "boss0".
            boss.bossId = "boss" + std::to_string(i);
            boss.appearSec = 20;
            boss.initSize = 3;
        }
    }
    GameStageInfo stage;
    stage.Init(data, "map1", "map1_name", "stage1", "stage1_name", false, false);
    GameParam param;
    param.Init(60.0f, stage, {}, std::nullopt, nullptr, {}, nullptr, {}, {}, {}, std::nullopt,
               nullptr, nullptr, nullptr);
    return param;
}

TEST(GameBoardPlayTest, ABossPlayHandsTheFirstChallengesBossToTheBoard) {
    const Play boss = MakeBlockGeneratorPlay(PlayOf({ConditionType::boss, ConditionType::score}));
    EXPECT_EQ(boss.mode, Play::EMode::Boss);
    ASSERT_TRUE(boss.boss.has_value());
    EXPECT_EQ(boss.boss->bossId, "boss0");
    EXPECT_EQ(boss.boss->appearSec, 20);
    EXPECT_EQ(boss.boss->initSize, 3);

    // A boss challenge that is not the first makes no boss play, and so no boss on the board.
    const Play mission =
        MakeBlockGeneratorPlay(PlayOf({ConditionType::score, ConditionType::boss}));
    // The boss data sits at index 1 here, so its mere presence must not switch the mode.
    EXPECT_EQ(mission.mode, Play::EMode::Normal);
    EXPECT_FALSE(mission.boss.has_value());
}

}  // namespace
