/*
 * Checks the real single-play mode policies: which one a play's mode selects, what each passes on
 * to the interface, and when each offers a continue. The fixture loads a whole game from a start
 * pack and hooks the manager's mode factory, so the policies are real while their request states
 * only write to the shared trace. Tests then set score and mission progress directly and ask the
 * policy for its decision. Where only later calls matter, the trace is cleared first, because
 * loading a game writes to it too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scenes/Game/Blocks/BlockList.h"
#include "Scenes/Game/GameManagerSingle.h"
#include "Scenes/Game/GameSingleModeFactory.h"
#include "Scenes/Game/GameSingleModeIntroduction.h"
#include "Scenes/Game/GameSingleModeStagechara.h"
#include "Scenes/Game/GameSingleModeStagemap.h"
#include "tests/game/GameManagerFixture.h"
#include "tests/game/GameSingleModeStandIn.h"
#include "tests/game/StageMapPack.h"

namespace Zavel::Scenes::Game {
namespace {

using Condition = Zavel::Common::Master::Data::StageChallengeMaster::ConditionType;
using Reason = UI::Continue::ConditionType;
using PuzzleType = IGameSingleMode::PuzzleType;

// Builds the tutorial's pack from a JSON start answer, so the target score passes through the same
// response type as the character list. The raw string is split around the number: 500 gives
// {"conditionScore": 500, followed by the list.
std::shared_ptr<ToGameSceneDataPack> IntroductionPack(std::int64_t conditionScore) {
    namespace Protocol = Zavel::Common::Network::Http::Protocol;
    const std::string answer = R"({"conditionScore": )" + std::to_string(conditionScore) + R"(,
        "fuboList": [{"fuboId": "chara001", "score": 100, "skillRank": 3}]})";
    return ToGameSceneDataPackFactory::CreateToGameSceneDataPackIntroduction(
        Zavel::Common::Json::JsonConverter::FromJson<Protocol::IntroductionPuzzleStartGameResponse>(
            answer)
            .value());
}

// The real mode policies, chosen from the play's mode, with request states that note their start.
class GameSingleModeTest : public GameManagerFixture<GameManagerSingle> {
protected:
    // Installs the factory that the manager calls while a game loads. It notes the requested mode
    // in made, then lets the real GameSingleModeFactory choose the policy.
    void prepare(GameManagerSingle& manager) override {
        manager.SetModeFactory([this](GameParam::EMode mode) {
            made.push_back(mode);
            GameSingleMode::RequestStates states;
            auto noted = [this](std::string name) {
                // The name is captured by copy because this inner function is stored in the states
                // and runs long after the call to noted has returned.
                return [this, name](GameManagerSingle& m, const GameParam&) {
                    return std::make_unique<GameSingleModeStandIn::Recording>(m, trace, name);
                };
            };
            states.continueRequest = noted("continue");
            states.retireRequest = noted("retire");
            states.finishRequest = noted("finish");
            return GameSingleModeFactory::Create(mode, std::move(states));
        });
    }
    GameManagerSingle& Play(std::shared_ptr<ToGameSceneDataPack> pack) {
        // These are EXPECT checks because gtest's ASSERT macros return without a value and so
        // cannot be used in a function that returns a reference.
        EXPECT_TRUE(LoadGame(std::move(pack)));
        EXPECT_NE(Manager(), nullptr);
        return *Manager();
    }
    // Adds points to the play's score as a deleted list would.
    void Score(std::int64_t points) {
        Blocks::BlockList none;
        Manager()->ScoreManager()->AddNormalScore(none, points, false, false, {});
    }

    // Modes the factory was asked for, in order. It grows with each loaded game, so a test that
    // loads several clears it in between.
    std::vector<GameParam::EMode> made;
};

TEST_F(GameSingleModeTest, ThePlaysModePicksItsPolicy) {
    // A multiplayer mode has no single-play policy, and the factory answers with null.
    EXPECT_EQ(GameSingleModeFactory::Create(GameParam::EMode::Multi, {}), nullptr);
    // One play per mode with the answers and trace rows expected of its policy. An empty
    // pauseDialog means that ShowPauseDialog is not called for that row, and coins tells whether a
    // reward adds a coin.
    struct Row {
        std::string name;
        std::shared_ptr<ToGameSceneDataPack> pack;
        GameParam::EMode mode;
        PuzzleType puzzleType;
        std::string stagemapName;
        std::string stageName;
        std::string buttons;
        std::string pauseDialog;
        bool coins;
    };
    const std::vector<Row> rows = {
        {"stage map",
         StageMapPack(MissionStage({{Condition::score, "100"}, {Condition::coin, "5"}})),
         GameParam::EMode::Mission, PuzzleType::stagemap, "map_name", "stage_name",
         "ui.SetButtonAction", "ui.ShowPauseDialog 1 0", true},
        {"character stage", CharaStagePack(), GameParam::EMode::CharaPuzzle, PuzzleType::stagechara,
         "", "", "ui.SetButtonActionCharaPuzzle", "ui.ShowPauseDialogCharaPuzzle 0", true},
        {"tutorial", IntroductionPack(500), GameParam::EMode::Introduction, PuzzleType::stagemap,
         "", "", "ui.SetButtonAction", "", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Without this the second row would still see the first row's mode, and the comparison
        // with a single entry would fail.
        made.clear();
        GameManagerSingle& manager = Play(row.pack);
        EXPECT_EQ(made, std::vector<GameParam::EMode>{row.mode});
        IGameSingleMode* mode = manager.ModeProc();
        ASSERT_NE(mode, nullptr);
        EXPECT_EQ(mode->getPuzzleType(), row.puzzleType);
        EXPECT_EQ(mode->getStagemapNameMsgId(), row.stagemapName);
        EXPECT_EQ(mode->getStageNameMsgId(), row.stageName);

        // Drops what loading wrote, leaving only the rows of the calls made below.
        trace.clear();
        mode->SetButtonAction({});
        if (!row.pauseDialog.empty()) {
            mode->ShowPauseDialog(0);
        }
        // The board may hold no blocks. Then the reward is neither called nor expected, so the row
        // still checks its buttons and dialog.
        Blocks::BlockObject* block =
            board->GetBlockList().Count() > 0 ? board->GetBlockList().List().front() : nullptr;
        if (block) {
            mode->RewardProc(*block);
        }
        std::vector<std::string> expected = {row.buttons};
        if (!row.pauseDialog.empty()) {
            expected.push_back(row.pauseDialog);
        }
        if (row.coins && block) {
            expected.push_back("coins.AddCoin");
        }
        // The coin prefix is part of the filter for the tutorial as well, so a coin added there
        // would show up as an extra row and fail the comparison.
        EXPECT_EQ(Only(trace, {"ui.SetButton", "ui.ShowPause", "coins.AddCoin"}), expected);

        // Every road supplies its three request states.
        manager.SetState(GameManagerSingle::EState::FinishRequest);
        EXPECT_EQ(Only(trace, {"finish."}), std::vector<std::string>{"finish.Start"});
    }
}

// The two policies differ in what ends the offer. The character stage refuses from the start and
// reports no result, while the tutorial keeps offering until the score reaches its target and
// reports Failed up to that point.
TEST_F(GameSingleModeTest, TheCharacterStageNeverOffersAContinueAndTheTutorialUntilItsTarget) {
    GameManagerSingle& chara = Play(CharaStagePack());
    EXPECT_FALSE(chara.ModeProc()->CheckContinue(80));
    EXPECT_EQ(chara.ModeProc()->GetResult(), GameManager::EResult::None);

    GameManagerSingle& tutorial = Play(IntroductionPack(500));
    IGameSingleMode& mode = *tutorial.ModeProc();
    EXPECT_TRUE(mode.CheckContinue(80));
    // Marks the continue as used. The stage map policy stops offering after this, but the tutorial
    // goes by its target alone.
    tutorial.IsContinue(true);
    EXPECT_TRUE(mode.CheckContinue(80)) << "again after a continue, while the target is unmet";
    EXPECT_EQ(mode.GetResult(), GameManager::EResult::Failed);
    // Exactly the target of 500, so reaching it is enough and it need not be exceeded.
    Score(500);
    // Brings the mission up to the new score before the policy is asked again.
    mode.UpdateMission(false);
    EXPECT_FALSE(mode.CheckContinue(80));
    EXPECT_EQ(mode.GetResult(), GameManager::EResult::Success);
    trace.clear();
    mode.ShowContinueDialog();
    // The tutorial's dialog goes through neither the ordinary continue dialog nor a character
    // voice.
    EXPECT_TRUE(Only(trace, {"ui.ShowContinueDialog", "sound.PlayCharaVoice"}).empty());
}

// Each row sets up one situation and expects the first matching reason, so the order of the
// policy's tests matters as much as its limits. The main target comes first, then the high scores,
// then the stars. Both missions have a norm of 1000, which makes 800 the lowest progress that
// counts as within reach at 80%.
TEST_F(GameSingleModeTest, TheStageMapOffersAContinueForTheFirstReasonThatHolds) {
    struct Row {
        std::string name;
        std::vector<ChallengeRow> challenges;
        std::string answer;  // high scores and rates of the start answer
        std::int64_t mainProgress;
        std::int64_t firstStarProgress;  // of a norm of 1000
        std::int64_t score;
        Reason reason;
        std::int64_t norm;  // of the dialog
    };
    // Two challenges, so that there is a main mission and one star beside it. Neither depends on
    // the score, which lets a row change score and progress independently.
    const std::vector<ChallengeRow> open = {{Condition::erase_total_size, "1000"},
                                            {Condition::fever, "1000"}};
    // At 80% the player's best of 1000 is within reach from 800 and the character's best of 850
    // from 680. The ranking score of 5000 would need 4000, more than any row scores, so it decides
    // none of them.
    const std::string highScores =
        R"("highScore": 1000, "highScoreCharaCard": 850, "highScoreRanking": 5000,)";
    // The limits are exact: 800 of 1000 is offered and 799, at 79.9%, is not. A score of 700
    // misses the player's 800 but passes the character's 680, so the dialog shows 850. With a
    // bonus rate of 250, a quarter more, 800 becomes 1000, and equalling the best already counts
    // as HighScorePlayerOver.
    const std::vector<Row> rows = {
        {"not cleared, within reach", open, "", 800, 0, 0, Reason::ClearTargetScore, 0},
        {"not cleared, short of it", open, "", 799, 0, 0, Reason::None, 0},
        {"cleared at 80% of the player's best", open, highScores, 1000, 0, 800,
         Reason::HighScorePlayer, 1000},
        {"above the player's best: it is tested first", open, highScores, 1000, 0, 1001,
         Reason::HighScorePlayerOver, 1000},
        {"within the character's best only", open, highScores, 1000, 0, 700, Reason::HighScoreChara,
         850},
        {"the bonus rates lift the score", open,
         R"("highScore": 1000, "scoreBonusRatePlayerLevel": 250,)", 1000, 0, 800,
         Reason::HighScorePlayerOver, 1000},
        {"a star within reach", open, "", 1000, 800, 0, Reason::Challenge, 0},
        {"nothing within reach", open, "", 1000, 799, 0, Reason::None, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GameManagerSingle& manager = Play(StageMapPack(MissionStage(row.challenges), row.answer));
        // The cast to a reference throws std::bad_cast if the play got another policy. The
        // concrete type is needed to reach the missions and the prepared dialog.
        auto& mode = dynamic_cast<GameSingleModeStagemap&>(*manager.ModeProc());
        Score(row.score);
        mode.Missions().MainMission()->Update(row.mainProgress, 1000);
        mode.Missions().SubMissions()[0]->Update(row.firstStarProgress, 1000);
        // CheckContinue also prepares the dialog's data as it decides, so the dialog can be read
        // only after this call and stays empty when nothing is offered.
        EXPECT_EQ(mode.CheckContinue(80), row.reason != Reason::None);
        if (row.reason == Reason::None) {
            EXPECT_FALSE(mode.ContinueDialog());
            continue;
        }
        ASSERT_TRUE(mode.ContinueDialog());
        const UI::Continue::ContinueDialogParam& dialog = *mode.ContinueDialog();
        EXPECT_EQ(dialog.GetConditionType(), row.reason);
        EXPECT_EQ(dialog.Norm(), row.norm);
        EXPECT_EQ(dialog.Progress(), row.mainProgress);
        // What is missing from the main target: 200 at a progress of 800, and 0 in the rows that
        // have already cleared it and are offered for another reason.
        EXPECT_EQ(dialog.NeedClearValue(), 1000 - row.mainProgress);
        EXPECT_EQ(dialog.StagemapNameTextId(), "map_name");
        EXPECT_EQ(dialog.StageNameTextId(), "stage_name");
        // The challenge data accompanies the star reason only, and then lists the single star with
        // its own progress instead of the main mission's.
        EXPECT_EQ(dialog.ChallengeParamData() != nullptr, row.reason == Reason::Challenge);
        if (const auto* challenges = dialog.ChallengeParamData()) {
            ASSERT_EQ(challenges->gameMissionArray.size(), 1u);
            EXPECT_EQ(challenges->gameMissionArray[0].Progress, row.firstStarProgress);
        }
        trace.clear();
        mode.ShowContinueDialog();
        // Showing the dialog also plays a voice. The rows hold the reason's number, then character
        // index 0 with the voice type's number, 24.
        EXPECT_EQ(Only(trace, {"ui.ShowContinueDialog", "sound.PlayCharaVoice"}),
                  (std::vector<std::string>{
                      "ui.ShowContinueDialog " + std::to_string(static_cast<int>(row.reason)),
                      "sound.PlayCharaVoice 0 24"}));
        manager.IsContinue(true);
        // Score and progress are unchanged, so the used continue is the only thing that can turn
        // the answer to false.
        EXPECT_FALSE(mode.CheckContinue(80)) << "one continue a play";
    }
}

// The star stands at 900 of 1000, past the 80% that earns an offer on an ordinary stage. The
// scene_l stage type is what suppresses it once the main mission is cleared.
TEST_F(GameSingleModeTest, ACumulativeClearedStageOffersNoContinueForItsStars) {
    auto stage =
        MissionStage({{Condition::erase_total_size, "1000"}, {Condition::erase_count_sum, "1000"}});
    stage.stageMaster->stageType = Zavel::Common::Master::Data::StageMaster::StageType::scene_l;
    GameManagerSingle& manager = Play(StageMapPack(stage));
    auto& mode = dynamic_cast<GameSingleModeStagemap&>(*manager.ModeProc());
    mode.Missions().MainMission()->Update(1000, 1000);
    mode.Missions().SubMissions()[0]->Update(900, 1000);
    EXPECT_FALSE(mode.CheckContinue(80));
}

// A boss is measured by its own progress against its hit points. 790 of 1000 is 79% and gets no
// offer, although a bonus of 50% would make it 1185. 800 is exactly on the limit, and 1000 means
// the boss is beaten, so there is nothing left to continue for.
TEST_F(GameSingleModeTest, ABossStageOffersAContinueOnItsRawProgressOnly) {
    struct Row {
        std::int64_t progress;
        bool offered;
    };
    // A stage-map bonus of 50% would lift 790 past 80%; the boss's own progress decides.
    for (const Row& row : std::vector<Row>{{790, false}, {800, true}, {1000, false}}) {
        SCOPED_TRACE(row.progress);
        auto stage = MissionStage({{Condition::boss, ""}});
        // The challenge's own value is left blank, so the main mission's norm of 1000 checked
        // below comes from the boss's hp. The boss is filled in before the pack is built from the
        // stage.
        auto& boss = (*stage.challengeList)[0].bossMaster.emplace();
        boss.bossId = "boss01";
        boss.hp = 1000;
        GameManagerSingle& manager = Play(StageMapPack(stage, R"("scoreBonusRateStagemap": 500,)"));
        // The boss challenge alone turns the play into the Boss mode, which shares the stage map
        // policy that the cast below relies on.
        ASSERT_EQ(manager.GameMode(), GameParam::EMode::Boss);
        auto& mode = dynamic_cast<GameSingleModeStagemap&>(*manager.ModeProc());
        EXPECT_EQ(mode.Missions().MainMission()->Norm(), 1000);
        mode.Missions().MainMission()->Update(row.progress, 1000);
        EXPECT_EQ(mode.CheckContinue(80), row.offered);
        if (row.offered) {
            EXPECT_EQ(mode.ContinueDialog()->GetConditionType(), Reason::ClearTargetOther);
            EXPECT_EQ(mode.ContinueDialog()->Norm(), 1000);
            // The missing 200 hit points, 1000 less the progress of 800, are not shown as they
            // are: the score manager first converts them into a size to erase.
            EXPECT_EQ(mode.ContinueDialog()->NeedClearValue(),
                      manager.ScoreManager()->CalcNeedClearBossSize(200));
        }
    }
}

}  // namespace
}  // namespace Zavel::Scenes::Game
