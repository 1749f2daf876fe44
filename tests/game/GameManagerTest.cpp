#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/game/GameManagerFixture.h"

namespace Zavel::Scenes::Game {
namespace {

// A state that writes its steps to the trace.
class RecordingState : public GameManagerState {
public:
    RecordingState(GameManager& manager, std::vector<std::string>& trace)
        : GameManagerState(manager), trace(trace) {}
    void StartState() override { trace.push_back("state.Start"); }
    void EndState() override { trace.push_back("state.End"); }
    void UpdateState(float) override { trace.push_back("state.Update"); }

private:
    // Held by reference, so the trace has to outlive the state; it belongs to the test, which owns
    // both.
    std::vector<std::string>& trace;
};

// The base manager with its derived slots recorded, one recording state, and the protected
// services a state would use opened up.
class ProbeManager : public GameManager {
public:
    // Index 0 is the recording state, the one entry that initStateMachines adds, so the list has
    // to be filled before this runs.
    void SetStartState() override { setStateMachine(0); }
    void Pause(bool pause) { setPause(pause); }
    void Step(float dt) { updateFrame(dt); }
    bool restart = false;
    // Set by prepare before the play starts; the slots below use it without a check.
    std::vector<std::string>* trace = nullptr;

protected:
    // Lets a test choose between a first start and a restart without going through a continue.
    bool IsRestart() const override { return restart; }
    void initStateMachines() override {
        trace->push_back("manager.initStateMachines");
        stateMachineList.push_back(std::make_unique<RecordingState>(*this, *trace));
    }
    void initMission() override { trace->push_back("manager.initMission"); }
    void initUIButtonAction() override { trace->push_back("manager.initUIButtonAction"); }
    // The forced call is written differently, so the one made during set-up can be told from the
    // one made in each frame.
    void updateMission(bool force) override {
        trace->push_back(force ? "manager.updateMission force" : "manager.updateMission");
    }
};

class GameManagerTest : public GameManagerFixture<ProbeManager> {
protected:
    // This runs while the manager is being built, before initStateMachines writes its first row
    // through the pointer.
    void prepare(ProbeManager& manager) override { manager.trace = &trace; }

    ProbeManager& Load() {
        EXPECT_TRUE(LoadGame(CharaStagePack()));
        return *Manager();
    }
};

TEST_F(GameManagerTest, InitSetsThePartsUpInTheirOrder) {
    ProbeManager& manager = Load();
    // The set-up ends where the first frame begins, and a frame's first row is input.UpdateInput.
    // If no frame has run yet, find gives the end and the whole trace is taken.
    const std::vector<std::string> init(trace.begin(),
                                        std::find(trace.begin(), trace.end(), "input.UpdateInput"));
    EXPECT_EQ(
        Only(init, {"manager.", "ui.", "skills.", "input.", "sound.", "coins.", "record."}),
        (std::vector<std::string>{"manager.initStateMachines", "ui.Init",
                                  "manager.initUIButtonAction", "skills.Init", "input.Init board",
                                  "sound.Init", "coins.Init", "manager.initMission", "record.Init",
                                  "ui.InitMissionClearTarget", "manager.updateMission force"}));
    EXPECT_EQ(coins.destPos, (engine::Vec3{1, 2, 0})) << "a single play's coins fly to the HUD's";
    EXPECT_FLOAT_EQ(ui.time, 60);
    // The time is full at 60 s while its rate reads 0, so the rate counts the time used and not
    // the time left.
    EXPECT_FLOAT_EQ(ui.timeRate, 0);
    EXPECT_FALSE(ui.fever);
    EXPECT_FLOAT_EQ(ui.feverGaugeRate, 0);
    EXPECT_FALSE(manager.IsPause());
    EXPECT_EQ(manager.BlockManager(), board) << "the board took its tuning and effects";
    EXPECT_EQ(manager.GetGameCombo()->ComboNum(), 0);
}

TEST_F(GameManagerTest, AFrameStepsThePartsInItsFixedOrder) {
    ProbeManager& manager = Load();
    trace.clear();
    manager.Step(kDt);
    // The whole trace is compared without a filter, so an added, missing or moved row fails the
    // test.
    EXPECT_EQ(trace,
              (std::vector<std::string>{"input.UpdateInput", "state.Update", "skills.UpdateState",
                                        "coins.UpdateState", "sound.Update",
                                        "manager.updateMission", "ui.UpdateProc"}));
}

TEST_F(GameManagerTest, TheRealBoardFillsThroughTheManager) {
    ProbeManager& manager = Load();
    int frames = 0;
    // The recording state does no filling, so the test asks for the fill itself, once before each
    // frame, until it reports that it is done.
    while (!manager.FirstReplenishBlock({0, 0}) && frames < 600) {
        h.StepFrames(1);
        ++frames;
    }
    EXPECT_LT(frames, 600) << "the first fill ends";
    EXPECT_GT(board->GetBlockList().Count(), 0);
}

TEST_F(GameManagerTest, TheEndCountDownTicksOnWholeSecondsBelowFive) {
    struct Row {
        float left;
        float dt;
        int ticks;
        float leftAfter;
    };
    // 5.3 - 0.4 = 4.9 passes 5 and ticks once. 6.2 - 0.4 = 5.8 passes 6, which is still too early
    // for a tick. 0.2 - 0.5 is held at 0, and reaching the end gives no tick.
    const Row rows[] = {{5.3f, 0.4f, 1, 4.9f}, {6.2f, 0.4f, 0, 5.8f}, {0.2f, 0.5f, 0, 0.0f}};
    for (const Row& row : rows) {
        ProbeManager& manager = Load();
        // Brings the 60 s clock down to the row's start; the trace is cleared afterwards, as this
        // long step may tick as well.
        manager.UpdateTimer(60.0f - row.left);
        trace.clear();
        manager.UpdateTimer(row.dt);
        const auto ticks = std::count(trace.begin(), trace.end(), "sound.PlayEndCountDown");
        EXPECT_EQ(ticks, row.ticks) << row.left << " - " << row.dt;
        EXPECT_NEAR(manager.GetRemainingTime(), row.leftAfter, 1e-4) << row.left;
        EXPECT_NEAR(ui.time, row.leftAfter, 1e-4) << "the HUD shows the time";
    }
}

TEST_F(GameManagerTest, TheStartCountDownsEndStartsFeverAndTheAlwaysSkillsUnlessRestarting) {
    struct Row {
        bool restart;
        bool feverFull;
        std::vector<std::string> expected;
    };
    // The fever rows come before the skill rows, so fever has begun when the always-on skills
    // start. On a restart even a full gauge starts neither.
    const std::vector<Row> rows = {
        {false,
         false,
         {"skills.StartAlwaysSkill 0", "skills.StartAlwaysSkill 1", "skills.StartAlwaysSkill 2"}},
        {false,
         true,
         {"record.StartFever", "sound.PlayBGM 2", "sound.PlaySE 11", "sound.PlayCharaVoice 0 20",
          "skills.StartAlwaysSkill 0", "skills.StartAlwaysSkill 1", "skills.StartAlwaysSkill 2"}},
        {true, true, {}},
    };
    for (const Row& row : rows) {
        ProbeManager& manager = Load();
        manager.restart = row.restart;
        if (row.feverFull) {
            // Rate 1 is a full gauge; fever does not begin here but when the count-down's end
            // finds it full.
            manager.GetGameFever()->SetFeverGaugeRate(1);
        }
        trace.clear();
        manager.FinishPlayStartCountDownCallback();
        EXPECT_EQ(Only(trace, {"skills.", "record.", "sound."}), row.expected)
            << row.restart << row.feverFull;
        EXPECT_EQ(manager.IsFever(), row.feverFull && !row.restart);
        if (manager.IsFever()) {
            // Starting fever adds its bonus time to the 60 s that no frame of play has used yet.
            EXPECT_FLOAT_EQ(manager.GetRemainingTime(), 60 + feverParam.feverBonusTime);
            EXPECT_TRUE(ui.fever);
        }
    }
}

TEST_F(GameManagerTest, DuringFeverTheComboCountdownHolds) {
    ProbeManager& manager = Load();
    manager.GetGameCombo()->AddComboNum(1);
    // The value is read before fever begins, so both later checks compare against the same
    // starting point.
    const float full = manager.GetGameCombo()->ComboTimer();
    manager.GetGameFever()->SetFeverGaugeRate(1);
    manager.FinishPlayStartCountDownCallback();
    ASSERT_TRUE(manager.IsFever());
    manager.UpdateTimer(1.0f);
    EXPECT_FLOAT_EQ(manager.GetGameCombo()->ComboTimer(), full);
    // Once fever has ended the countdown goes on from where it was held, so the next second takes
    // exactly one off.
    manager.ForceEndFever();
    manager.UpdateTimer(1.0f);
    EXPECT_FLOAT_EQ(manager.GetGameCombo()->ComboTimer(), full - 1.0f);
}

TEST_F(GameManagerTest, PauseReachesEveryPartWhileTheFrameStepKeepsRunning) {
    ProbeManager& manager = Load();
    trace.clear();
    manager.Pause(true);
    EXPECT_EQ(trace,
              (std::vector<std::string>{"skills.Pause", "ui.Pause", "coins.Pause", "sound.Pause"}));
    EXPECT_TRUE(manager.IsPause());
    EXPECT_TRUE(board->IsPause());
    EXPECT_FALSE(fieldEffector->Enabled());
    trace.clear();
    manager.Step(kDt);
    // Input is still stepped first and the HUD last, so a paused frame runs through the same
    // sequence and each part holds itself still.
    EXPECT_EQ(trace.front(), "input.UpdateInput");
    EXPECT_EQ(trace.back(), "ui.UpdateProc");
    manager.Pause(false);
    EXPECT_FALSE(board->IsPause());
    EXPECT_TRUE(fieldEffector->Enabled());
}

TEST_F(GameManagerTest, TheFieldForceFollowsTheFirstFill) {
    ProbeManager& manager = Load();
    manager.UpdateFieldForceMagnitude(true);
    // The fixture gives the two forces different values, -9 for the first fill and -3 for free
    // play, so a mix-up would show.
    EXPECT_FLOAT_EQ(fieldEffector->ForceMagnitude(), -9);
    manager.UpdateFieldForceMagnitude(false);
    EXPECT_FLOAT_EQ(fieldEffector->ForceMagnitude(), -3);
}

}  // namespace
}  // namespace Zavel::Scenes::Game
