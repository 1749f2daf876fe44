#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Common/InAppPurchase/InAppPurchaseAccessor.h"
#include "Scenes/Game/GameManagerSingle.h"
#include "Scenes/Game/State/GameManagerStateContinue.h"
#include "Scenes/Shop/FuboGemShopManager.h"
#include "engine/animation/tweens.h"
#include "engine/billing/billing_plugins.h"
#include "engine/billing/test_store.h"
#include "engine/core/input.h"
#include "tests/board/TouchDriver.h"
#include "tests/engine/storage/temp_folder.h"
#include "tests/game/GameManagerFixture.h"
#include "tests/game/GameSingleModeStandIn.h"
#include "tests/game/SinglePlaySteps.h"

namespace Zavel::Scenes::Game {
namespace {

using EState = GameManagerSingle::EState;

class GameManagerSingleTest : public GameManagerFixture<GameManagerSingle> {
protected:
    void prepare(GameManagerSingle& manager) override {
        // Without a factory the manager has no mode policy to work with, which is what the error
        // scene test needs.
        if (withMode) {
            manager.SetModeFactory([this](GameParam::EMode) {
                auto mode = std::make_unique<GameSingleModeStandIn>(trace);
                mode->realContinue = realContinue;
                mode->offerContinue = offerContinue;
                return mode;
            });
        }
    }
    // Loads a play of that many seconds; the states met on the way are in `states`.
    GameManagerSingle& Load(int seconds = 60, int continueGem = 0) {
        // Seconds is the play time and continueGem the price of a continue, 0 unless a test is
        // about paying.
        EXPECT_TRUE(LoadGame(CharaStagePack(seconds, kMainSkillDelete, continueGem)));
        // The load has already entered the first state, so it is noted here and StepUntil adds the
        // later ones. Assigning a new list also drops the states of an earlier play in the same
        // test.
        states = {Manager()->State()};
        return *Manager();
    }
    // Steps frames until the manager is in `target` (at most `seconds`), noting each new state.
    bool StepUntil(EState target, double seconds = 10) {
        // The result tells whether the target was reached in time, so callers assert it before
        // relying on that state.
        return StepUntilState(h, *Manager(), target, states, seconds, kDt);
    }
    // The main character's voice of that kind, as the sound board hears it.
    static std::string Voice(GameSound::VoiceType type) {
        // The number is taken from the enum, so the expected rows follow it when its values move.
        return "sound.PlayCharaVoice 0 " + std::to_string(static_cast<int>(type));
    }
    // Counts rows equal to the whole text, arguments included, whereas Only matches by prefix.
    int Count(const std::string& row) const {
        return static_cast<int>(std::count(trace.begin(), trace.end(), row));
    }

    std::vector<EState> states;
    bool withMode = true;
    // When set, the mode is asked for the real continue state, which the dialog tests need;
    // otherwise entering the continue writes continue.Start to the trace and the play rests there.
    bool realContinue = false;
    bool offerContinue = false;
};

TEST_F(GameManagerSingleTest, AShortPlayRunsFromItsStartThroughTheTimersEndToTheContinue) {
    // Turned on first, so that finding it off after the load shows that the load itself changed
    // it.
    engine::Input::SetMultiTouchEnabled(true);
    GameManagerSingle& manager = Load(3);
    EXPECT_FALSE(engine::Input::MultiTouchEnabled())
        << "the scene change keeps a second finger out of the play";
    // Fifteen seconds leave room for the 2.75 s start, the 3 s of play and the steps after it.
    ASSERT_TRUE(StepUntil(EState::Continue, 15));
    EXPECT_EQ(states,
              (std::vector<EState>{EState::Start, EState::Move, EState::After, EState::Continue}))
        << "with no advice due the tutorial state gives way within its own frame";
    EXPECT_EQ(Only(trace, {"advice"}),
              (std::vector<std::string>{"advice 0", "advice 1", "advice 2", "advice 10"}));
    // The prefix sound.Play gathers music, voices and count-down ticks alike, so the list fixes
    // their order against each other and against the HUD and skill rows. The running skill is
    // ended before the HUD goes into its after-play look.
    EXPECT_EQ(Only(trace, {"sound.Play", "sound.StopBGM", "ui.SetAfter", "ui.PlayFirstAnime",
                           "skills.ForceEndSkill", "continue."}),
              (std::vector<std::string>{
                  "sound.PlayBGM 0", Voice(GameSound::VoiceType::game_start), "ui.PlayFirstAnime",
                  "sound.PlayStartCountDown", "sound.PlayStart", "sound.PlayEndCountDown",
                  "sound.PlayEndCountDown", "sound.PlayEndCountDown", "skills.ForceEndSkill",
                  "ui.SetAfter", "sound.PlayEnd", Voice(GameSound::VoiceType::game_end),
                  "sound.StopBGM", "continue.Start"}))
        << "the count-down ticks as the time passes 3, 2 and 1 s";
    EXPECT_EQ(Count("skills.StartAlwaysSkill 2"), 1);
    EXPECT_TRUE(manager.IsGameEnd());
    EXPECT_FLOAT_EQ(manager.GetRemainingTime(), 0);
    EXPECT_EQ(input.State(), IGameInput::EState::End) << "touches end with the time";
    EXPECT_GT(board->GetBlockList().Count(), 0) << "the first fill ran before the move state";
    // The fixture sets -9 for the first fill and -3 for free play, so -3 shows that the manager
    // switched over once the fill was done.
    EXPECT_FLOAT_EQ(fieldEffector->ForceMagnitude(), -3) << "free play's force";
}

TEST_F(GameManagerSingleTest, ATemplateWithoutAModePolicyEndsTheLoadInTheErrorScene) {
    withMode = false;
    // LoadGame is called directly because Load would go on to read the manager's state, and this
    // load ends with the Error scene active. The load still counts as done, so the scene is what
    // tells the two outcomes apart.
    ASSERT_TRUE(LoadGame(CharaStagePack()));
    EXPECT_EQ(SceneManager::Instance()->ActiveScene(), SceneBuildIndex::Error);
    EXPECT_TRUE(Only(trace, {"ui.", "skills."}).empty()) << "no part was set up";
}

TEST_F(GameManagerSingleTest, TheStartTakesTwoAndThreeQuarterSecondsToTheMoveState) {
    Load();
    ASSERT_EQ(Manager()->State(), EState::Start);
    int frames = 0;
    // The limit of 600 frames, ten seconds, keeps a start that never ends from hanging the test.
    while (Manager()->State() == EState::Start && frames < 600) {
        h.StepFrames(1, kDt);
        ++frames;
    }
    EXPECT_EQ(Manager()->State(), EState::Move);
    // 2.75 s is 165 frames; three frames either way absorb the frames spent on changing states.
    EXPECT_NEAR(frames * kDt, 2.75, 3 * kDt);
}

TEST_F(GameManagerSingleTest, DueAdvicesHoldTheStartOneAfterAnother) {
    // The second advice is due and the first one's request fails, so the manager has to get past a
    // failure before it meets an advice that opens.
    tutorial.due = {ITutorialAdvice::TutorialAdviceId::tutorial_002};
    tutorial.failing = {ITutorialAdvice::TutorialAdviceId::tutorial_001};
    Load();
    EXPECT_EQ(Manager()->State(), EState::Tutorial);
    // Requests stop at advice 1 because it is open; 2 and 10 are asked for only after it has
    // closed, as the last check shows.
    EXPECT_EQ(Only(trace, {"advice"}), (std::vector<std::string>{"advice 0", "advice 1"}))
        << "a failed request counts as shown";
    h.StepFrames(60, kDt);
    EXPECT_EQ(Manager()->State(), EState::Tutorial) << "the open advice holds the play";
    tutorial.Close();
    // Twenty frames are a third of a second, short of the half-second wait; the next twenty bring
    // it to two thirds and past it.
    h.StepFrames(20, kDt);
    EXPECT_EQ(Manager()->State(), EState::Tutorial) << "half a second after an advice";
    h.StepFrames(20, kDt);
    EXPECT_EQ(Manager()->State(), EState::Start);
    EXPECT_EQ(Only(trace, {"advice"}),
              (std::vector<std::string>{"advice 0", "advice 1", "advice 2", "advice 10"}));
}

TEST_F(GameManagerSingleTest, PauseWorksOnlyInMoveCutinAndSkill) {
    struct Row {
        EState state;
        bool pauses;
    };
    for (const Row row :
         {Row{EState::Start, false}, Row{EState::Move, true}, Row{EState::Cutin, true},
          Row{EState::Skill, true}, Row{EState::After, false}, Row{EState::Continue, false}}) {
        GameManagerSingle& manager = Load();
        skills.skillMoving = true;
        // The state is entered directly, so each row tests the button's rule without playing up to
        // that state.
        manager.SetState(row.state);
        trace.clear();
        manager.onButtonPause();
        EXPECT_EQ(manager.IsPause(), row.pauses) << static_cast<int>(row.state);
        EXPECT_EQ(Count("mode.ShowPauseDialog 0"), row.pauses ? 1 : 0);
        EXPECT_EQ(ui.pauseInteractable, row.pauses) << "the HUD's button follows the state";
        // A second press must not open a second dialog, so the count stays at 1 where the first
        // press paused and at 0 where it did nothing.
        manager.onButtonPause();
        EXPECT_EQ(Count("mode.ShowPauseDialog 0"), row.pauses ? 1 : 0)
            << "a paused play ignores the button";
        skills.skillMoving = false;
    }
}

TEST_F(GameManagerSingleTest, ThePausedPlayHoldsItsClockAndResumesOrLeaves) {
    struct Row {
        const char* button;
        EState next;
        GameManager::EResult result;
    };
    // Retire and retry both go to RetireRequest and differ in the result alone, which names where
    // the player goes next.
    for (const Row row : {Row{"close", EState::Move, GameManager::EResult::None},
                          Row{"retire", EState::RetireRequest, GameManager::EResult::Stagemap},
                          Row{"retry", EState::RetireRequest, GameManager::EResult::Setup}}) {
        GameManagerSingle& manager = Load();
        ASSERT_TRUE(StepUntil(EState::Move));
        trace.clear();
        // A HUD tween, shared so that it may outlive the row.
        const auto tweened = std::make_shared<float>(0.0f);
        // Ten seconds keep the tween running through the whole row, which steps well under one
        // second after it starts, so a tween that stands still is held and not finished.
        engine::Tweens::Value<float>([tweened] { return *tweened; },
                                     [tweened](float v) { *tweened = v; }, 1.0f, 10.0);
        // Moves the tween off its start value before the pause, so that held is a value from the
        // middle of its run.
        h.StepFrames(2, kDt);
        manager.onButtonPause();
        const float left = manager.GetRemainingTime();
        const float held = *tweened;
        // Half a second is long enough for a clock or tween that was still running to show a clear
        // difference.
        h.StepFrames(30, kDt);
        EXPECT_FLOAT_EQ(manager.GetRemainingTime(), left) << "no play time passes while paused";
        EXPECT_FLOAT_EQ(*tweened, held) << "nor do tweens move";
        const std::string button = row.button;
        if (button == "close") {
            manager.OnButtonPauseClose();
        } else if (button == "retire") {
            manager.onButtonPauseRetire();
        } else {
            manager.onButtonPauseRetry();
        }
        EXPECT_EQ(manager.State(), row.next) << row.button;
        EXPECT_EQ(manager.Result(), row.result) << row.button;
        EXPECT_EQ(manager.IsPause(), button != "close") << "leaving keeps the play paused";
        EXPECT_EQ(Count("retire.Start"), button == "close" ? 0 : 1);
        h.StepFrames(5, kDt);
        // The pause has to hold tweens on the way out too: after retire or retry five more frames
        // leave the value unchanged, and after close it moves on.
        EXPECT_EQ(*tweened > held, button == "close") << "tweens go on with the play";
    }
}

TEST_F(GameManagerSingleTest, TheAppGoingToTheBackgroundPausesFreePlay) {
    GameManagerSingle& manager = Load();
    ASSERT_TRUE(StepUntil(EState::Move));
    h.GetRuntime().SetApplicationPaused(true);
    // One frame lets the manager take up the change that the runtime was told of.
    h.StepFrames(1, kDt);
    EXPECT_TRUE(manager.IsPause());
    h.GetRuntime().SetApplicationPaused(false);
    h.StepFrames(1, kDt);
    EXPECT_TRUE(manager.IsPause()) << "coming back does not unpause";
    // The trace is not cleared on the way, so 1 also shows that coming back opens no second
    // dialog.
    EXPECT_EQ(Count("mode.ShowPauseDialog 0"), 1);
}

TEST_F(GameManagerSingleTest, ASkillRunsThroughCutinAndSkillWithoutUsingPlayTime) {
    GameManagerSingle& manager = Load();
    // Pressed too early on purpose: the press must neither change the state nor be kept for later,
    // which the row check at the end confirms.
    manager.OnButtonSkill(1);
    EXPECT_EQ(manager.State(), EState::Start) << "skills wait for free play";
    ASSERT_TRUE(StepUntil(EState::Move));
    // Set before the press, because this flag is what keeps the Skill state going; clearing it
    // later lets the play return to Move.
    skills.skillMoving = true;
    const float left = manager.GetRemainingTime();
    manager.OnButtonSkill(1);
    h.StepFrames(1, kDt);
    EXPECT_EQ(manager.State(), EState::Skill);
    EXPECT_TRUE(ui.skill);
    // A whole second passes here, so a clock that still ran would be off by far more than
    // rounding.
    h.StepFrames(60, kDt);
    EXPECT_EQ(manager.State(), EState::Skill);
    EXPECT_FLOAT_EQ(manager.GetRemainingTime(), left) << "the clock runs only in free play";
    EXPECT_FALSE(board->IsUpdateBlocks()) << "the board stands still meanwhile";
    skills.skillMoving = false;
    ASSERT_TRUE(StepUntil(EState::Move, 1));
    EXPECT_FALSE(ui.skill);
    EXPECT_TRUE(board->IsUpdateBlocks());
    // The trace covers the test from its load, so one pair of rows means that only the second
    // press started the skill, and prepared it first.
    EXPECT_EQ(Only(trace, {"skills.PrepareSkill", "skills.StartSkill"}),
              (std::vector<std::string>{"skills.PrepareSkill 1", "skills.StartSkill 1"}));
}

TEST_F(GameManagerSingleTest, ARestartSkipsTheFirstStartsSteps) {
    GameManagerSingle& manager = Load();
    ASSERT_TRUE(StepUntil(EState::Move));
    // This mark is what makes the next start a restart, so it has to be set before the state is
    // entered.
    manager.IsContinue(true);
    trace.clear();
    manager.SetState(EState::Start);
    int frames = 0;
    while (manager.State() == EState::Start && frames < 600) {
        h.StepFrames(1, kDt);
        ++frames;
    }
    EXPECT_EQ(manager.State(), EState::Move);
    // A restart puts 1.1 s before the usual 2.75 s, 3.85 s or 231 frames in all.
    EXPECT_NEAR(frames * kDt, 1.1 + 2.75, 3 * kDt);
    // The prefix skills.Start would also catch the always-on skills, so their absence is part of
    // this check.
    EXPECT_EQ(Only(trace, {"sound.Play", "ui.SetAfter", "ui.PlayFirstAnime", "skills.Start"}),
              (std::vector<std::string>{"ui.SetAfter off", "sound.PlayBGM 0",
                                        "sound.PlayStartCountDown", "sound.PlayStart"}))
        << "no first animation, always-on skills or fill again";
}

TEST_F(GameManagerSingleTest, TheEndStateAsksForTheFinishRequestOneFrameLater) {
    GameManagerSingle& manager = Load();
    manager.SetState(EState::End);
    // Entering the state writes nothing yet; the change to FinishRequest comes from the next
    // frame's update.
    EXPECT_EQ(Count("finish.Start"), 0);
    h.StepFrames(1, kDt);
    EXPECT_EQ(manager.State(), EState::FinishRequest);
    EXPECT_EQ(Count("finish.Start"), 1);
}

TEST_F(GameManagerSingleTest, TheContinueOfferEndsThePlayUnlessTaken) {
    struct Case {
        const char* name;
        bool offered;
        bool dialogOpen;
        double secondsToEnd;
        std::vector<std::string> rows;
    };
    // The 80 in the rows is the default continue threshold, which the fixture leaves as it is.
    // With no offer the check is the only row; with one, the offer's music starts before its
    // dialog is shown, and the no button adds the row that hides the dialog.
    const Case cases[] = {
        {"not offered", false, false, 0, {"mode.CheckContinue 80"}},
        {"declined at once",
         true,
         false,
         0.2,
         {"mode.CheckContinue 80", "sound.PlayBGM 3", "mode.ShowContinueDialog"}},
        {"declined with the no button",
         true,
         true,
         0.5 + 0.2,
         {"mode.CheckContinue 80", "sound.PlayBGM 3", "mode.ShowContinueDialog",
          "ui.HideContinueDialog"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both flags go in before Load, as the mode is made with the values they have then.
        realContinue = true;
        offerContinue = c.offered;
        GameManagerSingle& manager = Load(3);
        // The state watches whether the HUD's dialog is open. Leaving this false looks like a
        // dialog that closed without a yes, so the offer counts as declined at once.
        ui.continueDialog = c.dialogOpen;
        ASSERT_TRUE(StepUntil(EState::Continue, 15));
        int frames = 0;
        while (manager.State() == EState::Continue && frames < 120) {
            // 0.5 / kDt falls just under 30 in floating point and is cut to 29, so the press comes
            // one frame early; the three-frame tolerance below covers that.
            if (c.dialogOpen && frames == static_cast<int>(0.5 / kDt)) {
                manager.onButtonContinueNo();
            }
            h.StepFrames(1, kDt);
            ++frames;
        }
        EXPECT_NEAR(frames * kDt, c.secondsToEnd, 3 * kDt);
        ASSERT_TRUE(StepUntil(EState::FinishRequest, 1));
        EXPECT_FALSE(manager.IsContinue());
        EXPECT_EQ(Only(trace, {"mode.CheckContinue", "mode.ShowContinueDialog", "sound.PlayBGM 3",
                               "ui.HideContinueDialog"}),
                  c.rows);
        EXPECT_EQ(Count("sound.StopBGM"), 2) << "once after the play, once leaving the offer";
        // All cases share the fixture's trace, so it is emptied before the next play is loaded and
        // its rows are counted.
        trace.clear();
    }
}

TEST_F(GameManagerSingleTest, TheYesButtonTakesTheContinueAndTheDialogsCloseAsksForIt) {
    realContinue = true;
    offerContinue = true;
    GameManagerSingle& manager = Load(3);
    // Stands for a dialog that the player has not answered yet; it is set before the Continue
    // state is reached so that the state finds it open.
    ui.continueDialog = true;
    ASSERT_TRUE(StepUntil(EState::Continue, 15));
    // The cast gives access to the state's own inner steps, and succeeds only when the real
    // continue state is in use.
    auto* state = dynamic_cast<GameManagerStateContinue*>(manager.CurrentState());
    ASSERT_NE(state, nullptr);
    h.StepFrames(30, kDt);
    EXPECT_EQ(state->State(), GameManagerStateContinue::EState::Select) << "the dialog is open";
    manager.onButtonContinueYes();
    EXPECT_TRUE(manager.IsContinue());
    EXPECT_FALSE(ui.continueDialog);
    // The press marks the continue and closes the dialog, but the state moves to Request only when
    // its next update finds the dialog closed.
    h.StepFrames(1, kDt);
    EXPECT_EQ(state->State(), GameManagerStateContinue::EState::Request);
    EXPECT_EQ(Count("sound.PlayCharaVoice 0 " +
                    std::to_string(static_cast<int>(GameSound::VoiceType::game_continue_y))),
              1)
        << "the main character thanks the player";
}

TEST_F(GameManagerSingleTest, TooFewGemsOpenTheShopAndTheDialogStaysWithTheBalance) {
    realContinue = true;
    offerContinue = true;
    // A new player's balance is 0, one below the price of 1.
    GameManagerSingle& manager = Load(3, 1);
    ui.continueDialog = true;
    ASSERT_TRUE(StepUntil(EState::Continue, 15));
    auto* state = dynamic_cast<GameManagerStateContinue*>(manager.CurrentState());
    ASSERT_NE(state, nullptr);
    h.StepFrames(30, kDt);
    // From here on the trace holds just what the yes button causes, so the zero counts below refer
    // to this press.
    trace.clear();
    // A store that has not answered yet keeps the shop at its first step, touches blocked.
    engine::storage_test::TempFolder folder;
    auto store = std::make_shared<engine::TestStore>(folder / "ledger");
    // With no answer to the first call the shop cannot move on by itself, so it is still open when
    // the checks run.
    store->Script(engine::StoreCall::BindService, engine::StoreAnswer::Silent());
    // The store has to be registered before the press, since the shop that the press opens works
    // through the plugin of this name.
    engine::BillingPlugins::Register(
        std::string(Zavel::Common::InAppPurchase::InAppPurchaseAccessor::PluginClassName), store);
    manager.onButtonContinueYes();
    h.StepFrames(30, kDt);
    EXPECT_NE(engine::SceneObject::FindFirstActive<Shop::FuboGemShopManager>(), nullptr)
        << "the gem shop is open";
    EXPECT_FALSE(manager.IsContinue());
    EXPECT_TRUE(ui.continueDialog) << "the dialog stays open";
    EXPECT_EQ(Count("ui.UpdateHaveGemContinueDialog 0"), 0) << "redrawn when the shop closes";
    EXPECT_EQ(Count("ui.HideContinueDialog"), 0);
    // With the price unpaid the state keeps waiting for a choice, so the player can answer again
    // once the shop is gone.
    EXPECT_EQ(state->State(), GameManagerStateContinue::EState::Select);
    EXPECT_EQ(Count("sound.PlayCharaVoice 0 " +
                    std::to_string(static_cast<int>(GameSound::VoiceType::game_continue_y))),
              0);
    // The registry is shared by the whole process, so the store is taken out again before later
    // tests run and before its folder goes away.
    engine::BillingPlugins::Unregister(
        Zavel::Common::InAppPurchase::InAppPurchaseAccessor::PluginClassName);
}

TEST_F(GameManagerSingleTest, TheBoughtContinueReadiesTheMainSkillAndTheTouchesAgain) {
    GameManagerSingle& manager = Load(3);
    ASSERT_TRUE(StepUntil(EState::Continue, 15));
    ASSERT_EQ(input.State(), IGameInput::EState::End) << "time-up ended the touches";
    trace.clear();
    // Marking the continue comes first, so that the Start state entered by ExecuteContinue runs as
    // a restart.
    manager.IsContinue(true);
    manager.ExecuteContinue();
    EXPECT_EQ(manager.State(), EState::Start);
    // The gauge is filled outright and not charged by play, which is why the button row is
    // expected but the charge sound is not.
    EXPECT_EQ(Count("ui.SetCharaSkillGaugeRate 0 100"), 1) << "the main skill is ready";
    EXPECT_EQ(Count("ui.SetEnableCharaSkillButton 0 on"), 1) << "and its button";
    EXPECT_EQ(Count("sound.PlaySE " + std::to_string(static_cast<int>(GameSound::SE::SkillMax))), 0)
        << "without the charge sound";
    EXPECT_EQ(Count("sound.PlaySE " + std::to_string(static_cast<int>(GameSound::SE::Continue))),
              1);
    EXPECT_EQ(input.State(), IGameInput::EState::Wait) << "the restarted play takes touches";
}

TEST_F(GameManagerSingleTest, ARestartLeavesTheContinueWhateverItsExtraTime) {
    // A negative extra counts as zero: -3 leaves the clock at its value, while 10 adds ten
    // seconds. In all three cases the play must still leave the Continue state.
    for (const float extra : {10.0f, 0.0f, -3.0f}) {
        SCOPED_TRACE(extra);
        GameManagerSingle& manager = Load(3);
        ASSERT_TRUE(StepUntil(EState::Continue, 15));
        const float before = manager.GetRemainingTime();
        manager.IsContinue(true);
        manager.ExecuteRestart(extra);
        EXPECT_EQ(manager.State(), EState::Start);
        EXPECT_FLOAT_EQ(manager.GetRemainingTime(), before + std::max(extra, 0.0f));
        // The HUD is told the new time at once, without waiting for a frame.
        EXPECT_FLOAT_EQ(ui.time, manager.GetRemainingTime());
        trace.clear();
    }
}

TEST_F(GameManagerSingleTest, ATappedBlockGivesItsRewardGaugeAndScoreAtOnce) {
    GameManagerSingle& manager = Load();
    ASSERT_TRUE(StepUntil(EState::Move));
    // A chain of length one is just a block to tap.
    std::vector<Blocks::BlockObject*> one = FindChain(*board, 1);
    ASSERT_FALSE(one.empty());
    trace.clear();
    Blocks::TouchDriver touch(*board);
    // Down and up on the same spot select that block alone, which makes the release a tap and not
    // a chain.
    touch.Down(one.front()->Pos());
    touch.Up();
    h.StepFrames(30, kDt);
    EXPECT_EQ(Only(trace, {"record.DeleteProc", "mode.", "skills.AddGauge", "ui.PlayComboAnime"}),
              (std::vector<std::string>{"record.DeleteProc 1", "mode.DeleteBlockListCallback",
                                        "mode.RewardProc", "skills.AddGaugeDeleteBlock"}))
        << "a tap adds no combo and no chain gauge";
    EXPECT_GT(ui.score, 0);
    EXPECT_EQ(manager.GetGameCombo()->ComboNum(), 0);
    EXPECT_GT(manager.GetGameFever()->FeverPoint(), 0);
}

TEST_F(GameManagerSingleTest, AChainAddsOneComboAndMergesIntoItsLastBlock) {
    // A seeded first fill, so the board does not depend on what earlier tests drew.
    PlaySeed::Set(5);
    GameManagerSingle& manager = Load();
    ASSERT_TRUE(StepUntil(EState::Move));
    // The shortest chain comes from the board, so the test follows the tuning when that number
    // changes.
    const int need = board->NeedChainCount();
    std::vector<Blocks::BlockObject*> chain = FindChain(*board, need);
    ASSERT_GE(static_cast<int>(chain.size()), need) << "the shipped first fill leaves chains";
    trace.clear();
    Blocks::TouchDriver touch(*board);
    DrawChain(touch, *board, chain, need);
    Blocks::BlockList& selected = board->GetSelectList(ESelecter::Player);
    ASSERT_GE(selected.Count(), need);
    // The sizes, the count and the last block are read before the release, because selected refers
    // to the board's own list and merging changes the sizes.
    int size = 0;
    for (const Blocks::BlockObject* block : selected.List()) {
        size += block->Size();
    }
    const int count = selected.Count();
    Blocks::BlockObject* last = selected.LastObject();
    touch.Up();
    // A second and a half gives the merge time to end before the last block's size is read.
    h.StepFrames(90, kDt);
    EXPECT_EQ(Only(trace, {"record.DeleteProc", "mode.", "skills.AddGauge", "ui.PlayComboAnime"}),
              (std::vector<std::string>{"record.DeleteProc " + std::to_string(count),
                                        "skills.AddGaugeChainBlockList", "ui.PlayComboAnime",
                                        "mode.DeleteBlockListCallback"}))
        << "a chain adds its chain gauge and one combo, and gives no tap reward";
    EXPECT_EQ(manager.GetGameCombo()->ComboNum(), 1);
    EXPECT_EQ(manager.ScoreManager()->NormalScore(), 0)
        << "a chain that only merges scores when its block explodes";
    EXPECT_EQ(last->Size(), size) << "the chain's sizes merge into its last block";
}

}  // namespace
}  // namespace Zavel::Scenes::Game
