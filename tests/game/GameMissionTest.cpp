/*
 * Plays stages with chosen challenges through the single-play manager and checks what the HUD and
 * the sound are told when a challenge is met, lost or left unmet. The fixture puts in a mode that
 * forwards set-up, updates and the result to a real mission manager, while its base stands in for
 * the rest. UI and sound calls land as text in one shared trace, which a test clears just before
 * the step it wants to look at. The first row of a stage is its clear challenge and the rows after
 * it are its stars.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Scenes/Game/GameManagerSingle.h"
#include "Scenes/Game/GameMission.h"
#include "Scenes/Game/GameSingleModeMissionManager.h"
#include "tests/board/TouchDriver.h"
#include "tests/game/GameManagerFixture.h"
#include "tests/game/GameSingleModeStandIn.h"
#include "tests/game/StageMapPack.h"

namespace Zavel::Scenes::Game {
namespace {

using EState = GameManagerSingle::EState;
using Condition = Zavel::Common::Master::Data::StageChallengeMaster::ConditionType;

// The stand-in mode with the single play's real missions.
class MissionMode : public GameSingleModeStandIn {
public:
    using GameSingleModeStandIn::GameSingleModeStandIn;
    // Keeps the addresses because the mission calls below are not all handed them. The pointers
    // are set only after the base has run, so missions may be set up only once this has returned,
    // and both objects must outlive the mode.
    void Init(GameManagerSingle& manager, const GameParam& param) override {
        GameSingleModeStandIn::Init(manager, param);
        gameManager = &manager;
        gameParam = &param;
    }
    void initMission() override { missions.Init(*gameManager, *gameParam); }
    void UpdateMission(bool force) override { missions.Update(*gameManager, force); }
    GameManager::EResult GetResult() const override { return missions.GetResult(); }

    // Public so that tests can look at single missions, not only at the traced calls.
    GameSingleModeMissionManager missions;

private:
    GameManagerSingle* gameManager = nullptr;
    const GameParam* gameParam = nullptr;
};

class GameMissionTest : public GameManagerFixture<GameManagerSingle> {
protected:
    void prepare(GameManagerSingle& manager) override {
        // Ignores the mode it is asked for, so a stage with one challenge also gets these
        // missions. It captures the fixture and therefore must not be called after the fixture is
        // gone.
        manager.SetModeFactory([this](GameParam::EMode) {
            auto made = std::make_unique<MissionMode>(trace);
            // Taken before the return gives the ownership away; the pointer is good only while the
            // new owner keeps the mode.
            mode = made.get();
            return made;
        });
    }
    GameManagerSingle& Play(const std::vector<ChallengeRow>& rows) {
        // EXPECT, since a fatal gtest assertion cannot be used in a function that returns a value.
        EXPECT_TRUE(LoadGame(StageMapPack(MissionStage(rows))));
        return *Manager();
    }
    bool StepUntilMove() {
        // The state is looked at before each step, so a play already in Move loses no frame. The
        // bound of 600 frames turns a play that never gets there into a failed test instead of a
        // hang.
        for (int frame = 0; frame < 600 && Manager()->State() != EState::Move; ++frame) {
            h.StepFrames(1, kDt);
        }
        return Manager()->State() == EState::Move;
    }
    // Taps one character block and lets the deletion settle.
    void TapABlock() {
        for (Blocks::BlockObject* block : board->GetBlockList().List()) {
            if (block->IsCharaBlock() && block->IsSelectOK()) {
                Blocks::TouchDriver touch(*board);
                touch.Down(block->Pos());
                touch.Up();
                h.StepFrames(30, kDt);
                // Leaves after one tap, which also ends the walk over a list that the stepped
                // frames may have changed.
                return;
            }
        }
        ADD_FAILURE() << "no block to tap";
    }
    std::vector<std::string> Reports() const {
        // Entries keep their arguments and their order, so a test compares the whole sequence.
        // Progress lines are left out because they are checked on their own.
        return Only(trace, {"ui.ClearGameMission", "ui.FailGameMission", "sound.PlaySE"});
    }

    MissionMode* mode = nullptr;
};

TEST_F(GameMissionTest, MissionsReachTheirTargetsDuringAPlay) {
    // One tap is enough for the three targets of 1, while the target of 99 stays out of reach and
    // gives an unmet star to compare with.
    GameManagerSingle& manager = Play({{Condition::erase_total_size, "1"},
                                       {Condition::score, "1"},
                                       {Condition::erase_total_size, "1"},
                                       {Condition::fever, "99"}});
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(Only(trace, {"ui.SetMissionProgress"}),
              (std::vector<std::string>{"ui.SetMissionProgress 0/1 0/1 0/1 0/99"}))
        << "the forced first update shows the targets though nothing changed";
    EXPECT_TRUE(Reports().empty()) << "and sounds nothing";
    EXPECT_EQ(mode->GetResult(), GameManager::EResult::Failed);

    ASSERT_TRUE(StepUntilMove());
    trace.clear();
    TapABlock();
    // Sound 17 goes with the clear challenge and 18 with the stars, so two stars in the same frame
    // still give a single 18.
    EXPECT_EQ(Reports(), (std::vector<std::string>{"ui.ClearGameMission", "sound.PlaySE 17",
                                                   "sound.PlaySE 18"}))
        << "the clear challenge is met; two stars won in one frame sound once";
    const auto progress = Only(trace, {"ui.SetMissionProgress"});
    // Fatal, because back() on an empty list is undefined.
    ASSERT_FALSE(progress.empty());
    // The leading space keeps a count such as 10/99 from matching.
    EXPECT_NE(progress.back().find(" 0/99"), std::string::npos) << progress.back();
    EXPECT_EQ(mode->GetResult(), GameManager::EResult::Success)
        << "a met clear challenge makes the play a success";
    EXPECT_GT(manager.GetGameTimer().MissionSuccessTime(), 0.0f)
        << "the play time at which the stage was cleared";
    const auto& subs = mode->missions.SubMissions();
    // Four rows less the clear challenge; the size must hold before the indexing below.
    ASSERT_EQ(subs.size(), 3u);
    EXPECT_TRUE(subs[0]->IsSuccess());
    EXPECT_TRUE(subs[1]->IsSuccess());
    EXPECT_FALSE(subs[2]->IsSuccess());

    trace.clear();
    h.StepFrames(10, kDt);
    EXPECT_TRUE(Only(trace, {"ui.SetMissionProgress"}).empty())
        << "frames that change nothing tell the HUD nothing";
}

TEST_F(GameMissionTest, AnEarlierWonStarShowsFullAndHoldsBackTheStarSoundOfLaterOnes) {
    // The score target is past the 32-bit range, so the clear challenge stays unmet and its text
    // must come through uncut. The third value of the coin row marks that star as won in an
    // earlier play.
    Play({{Condition::score, "999999999999"},
          {Condition::coin, "50", true},
          {Condition::erase_total_size, "1"}});
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(Only(trace, {"ui.SetMissionProgress"}),
              (std::vector<std::string>{"ui.SetMissionProgress 0/999999999999 50/50 0/1"}));
    const auto& subs = mode->missions.SubMissions();
    EXPECT_EQ(subs[0]->Progress(), 0) << "its live progress is the play's own";
    EXPECT_TRUE(subs[0]->IsVisibleSuccess());

    ASSERT_TRUE(StepUntilMove());
    trace.clear();
    TapABlock();
    EXPECT_TRUE(subs[1]->IsSuccess());
    EXPECT_TRUE(Reports().empty())
        << "the first star still unmet this play is the one watched, so the later win is silent";
    EXPECT_EQ(mode->GetResult(), GameManager::EResult::Failed)
        << "an unmet clear challenge fails the play";
    EXPECT_FLOAT_EQ(Manager()->GetGameTimer().MissionSuccessTime(), 0.0f);
}

TEST_F(GameMissionTest, AClearChallengeMetCanBeLostAgain) {
    // Met while no skill is used: from the first frame, until the first skill.
    Play({{Condition::skill_dont_use, ""}});
    ASSERT_NE(mode, nullptr);
    // The trace has not been cleared since loading, so this list also covers the set-up.
    EXPECT_EQ(Reports(), (std::vector<std::string>{"ui.ClearGameMission", "sound.PlaySE 17"}))
        << "met by the set-up's own update";
    ASSERT_TRUE(StepUntilMove());
    h.StepFrames(30, kDt);
    trace.clear();
    // Counts a use straight in the record without running a skill; the update in the next frame
    // notices it.
    record.counts.StartMainSkill();
    h.StepFrames(1, kDt);
    EXPECT_EQ(Reports(), std::vector<std::string>{"ui.FailGameMission"});
    EXPECT_EQ(mode->GetResult(), GameManager::EResult::Failed);
    EXPECT_TRUE(mode->missions.MainMission()->IsVisibleSuccess()) << "the shown progress stays";
}

TEST_F(GameMissionTest, AContinueIsOfferedForAChallengeWithinThePercentOfItsTarget) {
    GameManagerSingle& manager = Play({{Condition::score, "100"}});
    // Builds a mission from its condition alone. It has no target until Update is given one.
    auto make = [](Condition condition) {
        GameMission mission;
        GameMission::StageChallengeData data;
        data.stageChallengeMaster.emplace().conditionType = condition;
        mission.Init(data, false);
        return mission;
    };
    GameMission fresh = make(Condition::erase_total_size);
    EXPECT_EQ(fresh.Norm(), GameMission::NoNorm) << "no target before the first calculation";
    EXPECT_FALSE(fresh.IsSuccess());

    struct Row {
        Condition condition;
        std::int64_t progress;
        std::int32_t rateLevel;  // the player-level score bonus, per mille
        // Per mille too. At 996 a rate of 5 adds 4.98, which passes the target of 1000, so there
        // is nothing left to continue for.
        std::int32_t challengeRate;
        bool offered;
    };
    // Norm 1000, continue percent 80.
    const std::vector<Row> rows = {
        {Condition::erase_total_size, 799, 0, 0, false},
        {Condition::erase_total_size, 800, 0, 0, true},
        {Condition::erase_total_size, 1000, 0, 0, false},  // met
        {Condition::erase_total_size, 0, 0, 0, false},
        // The score bonuses count for a score challenge only.
        {Condition::score, 700, 100, 0, false},
        {Condition::score, 700, 150, 0, true},
        {Condition::erase_total_size, 700, 150, 0, false},
        // 796 + 3.98 rounded up is 800.
        {Condition::erase_total_size, 796, 0, 5, true},
        // With the bonus it is already at the target.
        {Condition::erase_total_size, 996, 0, 5, false},
        // A combo challenge counts the running combo, none yet.
        {Condition::combo, 900, 0, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(static_cast<int>(row.condition)) + " at " +
                     std::to_string(row.progress));
        GameMission mission = make(row.condition);
        mission.Update(row.progress, 1000);
        // The offer starts at 80 percent of 1000, which is 800, and ends at the target. A score of
        // 700 with 100 per mille counts as 770 and is refused; with 150 it counts as 805 and is
        // offered.
        EXPECT_EQ(mission.IsContinueProgress(manager, 80, row.rateLevel, 0, 0, row.challengeRate),
                  row.offered);
    }
    GameMission won = make(Condition::erase_total_size);
    GameMission::StageChallengeData cleared;
    cleared.stageChallengeMaster.emplace().conditionType = Condition::erase_total_size;
    cleared.isCleard = true;
    won.Init(cleared, false);
    // 900 of 1000 lies inside the offered range, so only the earlier win can turn the offer down.
    won.Update(900, 1000);
    EXPECT_FALSE(won.IsContinueProgress(manager, 80, 0, 0, 0, 0)) << "met in an earlier play";

    GameMission count = make(Condition::erase_total_size);
    count.Update(1000, 2000);
    EXPECT_EQ(count.CalcAllProgress(0, 0, 0, 5), 1005);
    // Progress goes down from 1000 to 999 here, which lets the last check tell the shown value
    // from the live one.
    count.Update(999, 2000);
    EXPECT_EQ(count.CalcAllProgress(0, 0, 0, 5), 1004) << "4.995 rounds up";
    EXPECT_EQ(count.VisibleProgress(), 1000) << "the shown progress never falls";
}

}  // namespace
}  // namespace Zavel::Scenes::Game
