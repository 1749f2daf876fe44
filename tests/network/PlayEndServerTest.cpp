// A stage-map play's end against the local server: the finish state sends the play's result and
// the answer opens the result scene with its pack.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "Common/Dialog/Implement/DialogManager/DialogManager.h"
#include "Common/Network/Http/Protocol/PuzzleStartGameRequest.h"
#include "Common/Network/Http/Protocol/PuzzleStartGameRespone.h"
#include "Common/Network/Http/Protocol/StagecharaPuzzleStartGameRequest.h"
#include "Common/Network/Http/Protocol/StagecharaPuzzleStartGameRespone.h"
#include "Common/User/UserManager.h"
#include "Scenes/Game/GameManager.h"
#include "Scenes/Game/GameManagerSingle.h"
#include "Scenes/Game/GameParam.h"
#include "Scenes/Game/State/GameManagerStateFinishRequestStagemap.h"
#include "Scenes/Game/State/GameManagerStateRetireRequestStagechara.h"
#include "Scenes/Game/State/GameManagerStateRetireRequestStagemap.h"
#include "Scenes/PuzzleResult/PuzzleResultSceneDataPack.h"
#include "Scenes/SceneManager.h"
#include "Scenes/StagecharaStage/StagecharaStageSceneDataPack.h"
#include "Scenes/StandInScenes.h"
#include "engine/render/screen.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/game/GameSingleModeStandIn.h"
#include "tests/network/LocalServerFixture.h"
#include "tests/network/StagemapFinishResult.h"
#include "tools/localserver/json_fields.h"

namespace Zavel::Scenes::Game {
namespace {

namespace Protocol = Zavel::Common::Network::Http::Protocol;
using Dialogs = Zavel::Common::Dialog::Implement::DialogManager::DialogManager;

// Scene loaders build this component themselves, so a test has no pointer to it and reads the pack
// from the static field instead. The result scene and the character stage scene share it; a test
// tells them apart by casting the pack.
class PackScene : public SceneBase {
public:
    // Outlives the scene and the test that filled it, so it must be cleared before a check that
    // relies on it being null or new.
    static inline std::shared_ptr<SceneDataPack> received;
    engine::Task LoadResources(std::shared_ptr<SceneDataPack>) override { co_return; }
    void Initialize(std::shared_ptr<SceneDataPack> dataPack) override { received = dataPack; }
};

// Starts each test with a registered player, a booted runtime and a stage-map play already open on
// the server. The tests then drive a state object by hand, calling StartState and UpdateState
// themselves, while Pump carries the network traffic between those calls.
class PlayEndServerTest : public Zavel::TestSupport::LocalServerFixture {
protected:
    // Templates and scenes are registered before Boot, so that they are in place when the first
    // scene and later scene changes look them up. The player is registered with the server before
    // the start call is made in that player's name.
    PlayEndServerTest() {
        engine::Screen::SetSize(640, 1136);
        engine::Runtime& runtime = harness.GetRuntime();
        Zavel::App::AppTemplates::Register(runtime.Templates());
        runtime.Scenes().Register(static_cast<int>(SceneBuildIndex::Splash), "Splash", [] {
            engine::SceneObject::Create("BareScene")->AddComponent<framework_test::BareScene>();
        });
        runtime.Scenes().Register(
            static_cast<int>(SceneBuildIndex::PuzzleResult), "PuzzleResult",
            [] { engine::SceneObject::Create("PackScene")->AddComponent<PackScene>(); });
        StandInScenes::Register(runtime.Scenes());
        runtime.Scenes().Register(
            static_cast<int>(SceneBuildIndex::StagecharaStage), "StagecharaStage",
            [] { engine::SceneObject::Create("PackScene")->AddComponent<PackScene>(); });
        // A pack left by an earlier test in this process would otherwise defeat the null check of
        // the refused finish.
        PackScene::received = nullptr;
        Register();
        harness.Boot();
        harness.StepFrames(2);
        const auto start = Call<Protocol::PuzzleStartGameRequest, Protocol::PuzzleStartGameRespone>(
            Protocol::PuzzleStartGameRequest("stagemap_001", "stage_001_01", 1, std::nullopt, 0));
        // ASSERT macros return from the function, which a constructor does not allow, so a failed
        // start is recorded here and the test body still runs.
        EXPECT_TRUE(start.has_value());
        // The server weighs a result against the time since the start, so a finish sent at once
        // could be refused.
        PassPlayTime();
        manager = engine::SceneObject::Create("GameManager")->AddComponent<GameManager>();
    }

    GameManager* manager = nullptr;
};

// Walks the finish state through its whole path: the first update sends and leaves it in Wait, the
// answer moves it to End, and one more update opens the scene and drops it to None.
TEST_F(PlayEndServerTest, TheAcceptedFinishOpensTheResultWithTheAnswerAndTheStageBefore) {
    Protocol::Data::StageData before;
    before.isCleared = false;
    int built = 0;
    // Counts the calls of the result builder, to show that repeated updates in Wait do not build
    // the result again.
    GameManagerStateFinishRequestStagemap state(
        *manager,
        [&] {
            ++built;
            return Zavel::TestSupport::StagemapFinishResult(15000);
        },
        [](const auto&) { return Protocol::ProfileHighScoreInfoResponse{}; }, before);
    state.StartState();
    state.UpdateState(0);
    EXPECT_EQ(state.State(), GameManagerStateFinishRequest::EState::Wait);
    // Waiting sends nothing more.
    state.UpdateState(0);
    ASSERT_TRUE(Pump([&] { return state.State() == GameManagerStateFinishRequest::EState::End; }));
    EXPECT_EQ(built, 1);
    ASSERT_EQ(server.Log().EntriesFor("puzzle/finishGame").size(), 1u);

    // The answer alone does not change the scene; this further update in End does.
    state.UpdateState(0);
    EXPECT_EQ(state.State(), GameManagerStateFinishRequest::EState::None);
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::PuzzleResult));
    // The cast gives null both when no pack arrived and when it is of another type, so the next
    // check covers the two cases.
    const auto pack =
        std::dynamic_pointer_cast<PuzzleResult::PuzzleResultSceneDataPack>(PackScene::received);
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->GetResponse().score, 15000);
    EXPECT_TRUE(pack->GetResponse().isClear);
    EXPECT_EQ(pack->GetResponse().getCoinCount, 25);
    // The pack carries two views of the stage: the answer's, now cleared, and the copy handed to
    // the state at construction, still uncleared. The result scene can compare them.
    ASSERT_TRUE(pack->GetResponse().stageData.has_value());
    EXPECT_TRUE(pack->GetResponse().stageData->isCleared);
    EXPECT_FALSE(pack->GetStageData().isCleared) << "the stage as it was before the play";
}

// The score of 900,000,000 is ten times the 90,000,000 (900 erasures of 5 sizes at 20,000 each)
// that the play bounds tests take as the most without a prop, so the server refuses it. The state
// then reaches End through the dialogs and leads to the title.
TEST_F(PlayEndServerTest, ARefusedFinishLeavesForTheTitleWithoutAResult) {
    GameManagerStateFinishRequestStagemap state(
        *manager, [] { return Zavel::TestSupport::StagemapFinishResult(900'000'000); },
        [](const auto&) { return Protocol::ProfileHighScoreInfoResponse{}; }, {});
    state.StartState();
    state.UpdateState(0);
    // The server's refusal shows its message; the play's own network dialog follows its OK.
    for (int dialog = 0; dialog < 2; ++dialog) {
        SCOPED_TRACE(dialog);
        ASSERT_TRUE(Pump([] { return !Dialogs::Instance().Dialogs().empty(); }));
        // The state must stay in Wait while either dialog is open; it reaches End after the second
        // OK.
        EXPECT_EQ(state.State(), GameManagerStateFinishRequest::EState::Wait);
        harness.StepFrames(30);
        // Its OK, at the dialog's bottom centre.
        harness.Tap(0, {320, 408});
        // Gives the tapped dialog time to leave the list, or the next pass could find the same one
        // and take it for the second.
        harness.StepFrames(20);
    }
    ASSERT_EQ(state.State(), GameManagerStateFinishRequest::EState::End);
    state.UpdateState(0);
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::Title));
    // Still null from the constructor, so no scene that takes a pack was opened on the way.
    EXPECT_EQ(PackScene::received, nullptr);
}

// A manager left by the pause dialog's retire or retry.
class LeavingManager : public GameManager {
public:
    // Sets the inherited result directly, so a test chooses the way out without opening the pause
    // dialog.
    void Leave(EResult how) { result = how; }
};

// Leaving takes two requests in turn: the retire, then the stage map's info. Retire and retry
// differ in the set-up stage that the second one names: empty for a retire, the played stage for a
// retry, which makes the map open that stage's set-up.
TEST_F(PlayEndServerTest, RetireAndRetryGiveThePlayUpAndReturnToItsStageMap) {
    const struct {
        const char* name;
        GameManager::EResult result;
        const char* openSetup;
    } cases[] = {
        {"retire", GameManager::EResult::Stagemap, ""},
        {"retry", GameManager::EResult::Setup, "stage_001_01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each pass gives its play up, so the next one needs a play of its own to retire.
        ASSERT_TRUE((Call<Protocol::PuzzleStartGameRequest, Protocol::PuzzleStartGameRespone>(
                         Protocol::PuzzleStartGameRequest("stagemap_001", "stage_001_01", 1,
                                                          std::nullopt, 0)))
                        .has_value());
        auto* leaving =
            engine::SceneObject::Create("LeavingManager")->AddComponent<LeavingManager>();
        leaving->Leave(c.result);
        GameStageInfo stage;
        // The state takes the map and stage to return to from this info, not from the server's
        // open play.
        stage.Init({}, "stagemap_001", "", "stage_001_01", "", false, false);
        GameParam param;
        param.Init(60, stage, {}, std::nullopt, nullptr, {}, nullptr, {}, {}, {}, std::nullopt,
                   nullptr, nullptr, nullptr);
        GameManagerStateRetireRequestStagemap state(*leaving, param);
        // The log keeps growing over the passes, so the checks compare against the counts taken
        // here.
        const std::size_t logged = server.Log().EntriesFor("stageMap/info").size();
        const std::size_t retired = server.Log().EntriesFor("puzzle/retireGame").size();
        state.StartState();
        state.UpdateState(0);
        // StageRequest is reached once the retire is answered; the update after it sends the info
        // request, whose answer brings End.
        ASSERT_TRUE(Pump(
            [&] { return state.State() == GameManagerStateRetireRequest::EState::StageRequest; }));
        state.UpdateState(0);
        ASSERT_TRUE(
            Pump([&] { return state.State() == GameManagerStateRetireRequest::EState::End; }));
        const auto entries = server.Log().EntriesFor("stageMap/info");
        ASSERT_EQ(entries.size(), logged + 1);
        ASSERT_TRUE(entries.back().body.has_value());
        EXPECT_EQ(localserver::TextAt(*entries.back().body, "openPuzzleSetupStageId"), c.openSetup);
        state.UpdateState(0);
        ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::StageMap));
        // Counted after the scene has opened, so a second retire sent anywhere along the way would
        // show as well.
        EXPECT_EQ(server.Log().EntriesFor("puzzle/retireGame").size(), retired + 1);
    }
}

// Follows the same two-step path as the stage-map test, but the param has no stage. The place to
// return to comes from the main character's card, and the difference between retire and retry
// travels in the scene pack rather than in the request.
TEST_F(PlayEndServerTest, RetireAndRetryOfACharacterStageReturnToTheCardsStage) {
    const struct {
        const char* name;
        GameManager::EResult result;
        // The value expected of the pack's IsPuzzleRetire: set for the retry, which leaves with
        // Setup, and clear for the plain retire.
        bool isRetire;
    } cases[] = {
        {"retire", GameManager::EResult::Stagemap, false},
        {"retry", GameManager::EResult::Setup, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE((Call<Protocol::StagecharaPuzzleStartGameRequest,
                          Protocol::StagecharaPuzzleStartGameRespone>(
                         Protocol::StagecharaPuzzleStartGameRequest("chara_card_001_01", 1,
                                                                    std::nullopt, 0)))
                        .has_value());
        auto* leaving =
            engine::SceneObject::Create("LeavingManager")->AddComponent<LeavingManager>();
        leaving->Leave(c.result);
        GameCharaParam main;
        main.Init(0, "chara_card_001_01", "", 0, 0, 1, {}, {}, false, false, -1);
        GameParam param;
        param.Init(60, std::nullopt, {}, std::nullopt, nullptr, {}, nullptr, {}, {main}, {},
                   std::nullopt, nullptr, nullptr, nullptr);
        GameManagerStateRetireRequestStagechara state(*leaving, param);
        const std::size_t retired = server.Log().EntriesFor("puzzle/retireGame").size();
        // Without this the second pass could read the first pass's pack, which has the same type
        // and card id.
        PackScene::received = nullptr;
        state.StartState();
        state.UpdateState(0);
        ASSERT_TRUE(Pump(
            [&] { return state.State() == GameManagerStateRetireRequest::EState::StageRequest; }));
        state.UpdateState(0);
        ASSERT_TRUE(
            Pump([&] { return state.State() == GameManagerStateRetireRequest::EState::End; }));
        const auto entries = server.Log().EntriesFor("stagechara/loadStage");
        ASSERT_FALSE(entries.empty());
        ASSERT_TRUE(entries.back().body.has_value());
        // The newest entry is read because the second pass finds the first one's request in the
        // log too.
        EXPECT_EQ(localserver::TextAt(*entries.back().body, "charaCardId"), "chara_card_001_01")
            << "the main character's card";
        state.UpdateState(0);
        ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::StagecharaStage));
        EXPECT_EQ(server.Log().EntriesFor("puzzle/retireGame").size(), retired + 1);
        const auto pack = std::dynamic_pointer_cast<StagecharaStage::StagecharaStageSceneDataPack>(
            PackScene::received);
        ASSERT_NE(pack, nullptr);
        EXPECT_FALSE(pack->IsPuzzleAfter);
        EXPECT_EQ(pack->IsPuzzleRetire, c.isRetire) << "a retry reopens the set-up";
        EXPECT_EQ(pack->GetResponse().charaCardId, "chara_card_001_01");
    }
}

// Buys a continue with a real server call: the price is 50 gems for 10 more seconds, and the
// player has 50, so the balance ends at 0. The manager returns to Start once the continue has gone
// through.
TEST_F(PlayEndServerTest, TheTakenContinueIsChargedThenThePlayRestartsWithItsExtraTime) {
    std::vector<std::string> trace;
    GameContinueInfo price;
    price.Init(0, 0, 0, 0, 50, 10, 0, 0, 0);
    auto param = std::make_shared<GameParam>();
    param->Init(60, std::nullopt, {}, price, nullptr, {}, nullptr, {}, {}, {}, std::nullopt,
                nullptr, nullptr, nullptr);
    auto* single = engine::SceneObject::Create("Single")->AddComponent<GameManagerSingle>();
    single->SetModeFactory([&trace](GameParam::EMode) {
        auto mode = std::make_unique<GameSingleModeStandIn>(trace);
        mode->realContinue = true;
        mode->offerContinue = true;
        return mode;
    });
    single->SetGameParam(param);
    single->Init();
    // Read before the purchase, so the check holds whatever time the manager starts with: the
    // continue must add exactly 10.
    const float before = single->GetRemainingTime();
    // The yes button with the player's 50 gems, the price.
    single->onButtonContinueYes();
    // The yes button marks the continue as taken but does not change the state; the test moves the
    // manager to Continue itself.
    ASSERT_TRUE(single->IsContinue());
    single->SetState(GameManagerSingle::EState::Continue);
    ASSERT_TRUE(Pump([&] { return single->State() == GameManagerSingle::EState::Start; }));
    EXPECT_EQ(server.Log().EntriesFor("puzzle/continueGame").size(), 1u);
    EXPECT_FLOAT_EQ(single->GetRemainingTime(), before + 10);
    EXPECT_EQ(Zavel::Common::User::UserManager::Instance().UserData()->GetTotalFuboGem(), 0)
        << "the server charged the price and told the client";
}

}  // namespace
}  // namespace Zavel::Scenes::Game
