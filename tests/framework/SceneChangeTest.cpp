/*
 * Tests scene changes from LoadScene to the opened scene: the order of the steps, the data pack
 * handed on, the pausing of notices, the time the loading screen stays and the ways a change ends
 * in the Error scene. Most tests boot the fixture, start a change, step frames until the manager
 * is no longer loading and compare the recorded hooks. Tests that interrupt a change depend on
 * frame counts, so the load times and the frames stepped belong together. The last test builds its
 * own harness, because it must start in another scene.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Common/ExclusiveControl/ExclusiveControlManager.h"
#include "Common/Loading/ScreenLoading/ScreenLoadingParameter.h"
#include "Common/Master/MasterManager.h"
#include "Common/Popup/PopupBase.h"
#include "Common/Resource/ResourceCollectLoader.h"
#include "Common/Transition/TransitionPattern.h"
#include "Scenes/Common/Notice/NoticeManager.h"
#include "tests/framework/SceneChangeFixture.h"

using framework_test::SceneChangeFixture;
using testing::ElementsAre;
using Zavel::Common::ExclusiveControl::ExclusiveControlManager;
using Zavel::Common::Loading::ScreenLoading::ScreenLoadingParameter;
using Zavel::Common::Transition::Pattern;
using LoadingPattern = Zavel::Common::Loading::ScreenLoading::Pattern;
using Zavel::Scenes::SceneBuildIndex;
using NoticeState = Zavel::Scenes::Common::Notice::NoticeManager::State;

namespace {

// Game time of one frame; the timing checks give their tolerance in frames.
constexpr double kSceneFrame = 1.0 / 60.0;

// Not a DefaultSceneDataPack, so the trace shows it as "(given)".
struct GivenPack : Zavel::Scenes::SceneDataPack {};
class OldScenePopup : public Zavel::Common::Popup::PopupBase {};

using SceneChange = SceneChangeFixture;

TEST_F(SceneChange, RunsEveryStepInOrderAndReportsTheOldSceneUntilInitializeReturns) {
    Boot();
    // Starts from no locks, so that the lock taken next is the one the change has to free.
    ExclusiveControlManager::ReleaseAllLock();
    ASSERT_TRUE(
        ExclusiveControlManager::GetLock(ExclusiveControlManager::ControlGroup::DetailPopup));
    engine::Ref<OldScenePopup> popup =
        engine::SceneObject::Create("OldPopup")->AddComponent<OldScenePopup>();
    h.StepFrames(1);
    ASSERT_TRUE(popup);
    bool lockFreeAtLoad = false;
    bool popupGoingAtLoad = false;
    sceneTrace.onLoadResources = [&](SceneBuildIndex) {
        popupGoingAtLoad = !popup;
        // Destruction may be requested but not yet done, and on a parent rather than the popup
        // itself, so the walk accepts a request anywhere up the chain.
        for (engine::SceneObject* o = popup ? &popup->Owner() : nullptr; o; o = o->Parent()) {
            popupGoingAtLoad = popupGoingAtLoad || o->IsDestroyRequested();
        }
        // Taking the lock works only if the change has already released the one taken above.
        lockFreeAtLoad =
            ExclusiveControlManager::GetLock(ExclusiveControlManager::ControlGroup::DetailPopup);
        // Gives the probe's own lock back, so it does not outlive the hook.
        ExclusiveControlManager::ReleaseAllLock();
    };

    Manager().LoadScene(SceneBuildIndex::AreaMap);
    EXPECT_TRUE(Manager().IsSceneLoading());
    // Checked without stepping a frame: the cover has to exist as soon as LoadScene returns.
    ASSERT_NE(TransitionObject(), nullptr) << "the close transition covers the screen";
    EXPECT_EQ(LoadingScreen(), nullptr) << "no loading screen before the screen is closed";
    ASSERT_TRUE(h.StepUntil([&] { return LoadingScreen() != nullptr; }, 30));
    EXPECT_EQ(LoadingScreen()->GetPattern(), LoadingPattern::Normal);
    FinishChange();

    // ElementsAre allows no extra entry, so this also shows that each hook ran once. Both "while
    // Splash" entries show that the active scene switches only after Initialize.
    EXPECT_THAT(sceneTrace.Names(),
                ElementsAre("AreaMap.OnCreate", "AreaMap.LoadResources(default)",
                            "AreaMap.LoadResources while Splash", "AreaMap.LoadResources end",
                            "AreaMap.Initialize(default)", "AreaMap.Initialize while Splash",
                            "AreaMap.PrepareTransitionOpen", "AreaMap.OnTransitionOpened"));
    EXPECT_TRUE(lockFreeAtLoad) << "the old scene's locks are gone when LoadResources starts";
    EXPECT_TRUE(popupGoingAtLoad) << "and so are its popups";
    EXPECT_FALSE(popup);
    EXPECT_EQ(Manager().ActiveScene(), SceneBuildIndex::AreaMap);
    EXPECT_FALSE(engine::Input::MultiTouchEnabled());
    EXPECT_EQ(LoadingScreen(), nullptr);
    // The change ends before the open transition's object is gone; one more frame lets it go.
    h.StepFrames(1);
    EXPECT_EQ(TransitionObject(), nullptr) << "the open transition destroys itself";
    EXPECT_NE(h.Find("ResourceCollectLoader"), nullptr) << "the change made the resource cache";
}

TEST_F(SceneChange, APackGivenIsHandedOnAndTheSameSceneLoadsAfresh) {
    Boot();
    // Loads the scene that is already active. The full list of hooks, from OnCreate on, shows that
    // a new scene is built instead of the old one being kept.
    Manager().LoadScene(SceneBuildIndex::Splash, std::make_shared<GivenPack>(), Pattern::None,
                        ScreenLoadingParameter(LoadingPattern::None));
    FinishChange();
    EXPECT_THAT(sceneTrace.Names(),
                ElementsAre("Splash.OnCreate", "Splash.LoadResources(given)",
                            "Splash.LoadResources while Splash", "Splash.LoadResources end",
                            "Splash.Initialize(given)", "Splash.Initialize while Splash",
                            "Splash.PrepareTransitionOpen", "Splash.OnTransitionOpened"));
}

TEST_F(SceneChange, ASecondChangeThrowsAndTheFirstStillOpensItsScene) {
    Boot();
    Manager().LoadScene(SceneBuildIndex::Gacha);
    // Three frames are 0.05 s, so the first change is still under way when the second arrives.
    h.StepFrames(3);
    // Only a change to the Error scene may replace a running one; the tests below cover that.
    EXPECT_THROW(Manager().LoadScene(SceneBuildIndex::Friend), std::logic_error);
    FinishChange();
    EXPECT_EQ(Manager().ActiveScene(), SceneBuildIndex::Gacha);
    EXPECT_EQ(sceneTrace.Count("Gacha.OnTransitionOpened"), 1);
    EXPECT_EQ(sceneTrace.Count("Friend.OnCreate"), 0);
}

TEST_F(SceneChange, AnExceptionInLoadResourcesStopsTheChangeAndEndsInTheErrorScene) {
    Boot();
    // Throws for Game alone, since the Error scene's LoadResources runs this same hook.
    sceneTrace.onLoadResources = [](SceneBuildIndex scene) {
        if (scene == SceneBuildIndex::Game) {
            throw std::runtime_error("broken resources");
        }
    };
    Manager().LoadScene(SceneBuildIndex::Game);
    // One wait covers both the broken change and the one to the Error scene: the manager must not
    // look idle between them.
    FinishChange();
    EXPECT_FALSE(h.LogsOfType(engine::LogType::Exception).empty());
    EXPECT_EQ(Manager().ActiveScene(), SceneBuildIndex::Error);
    EXPECT_EQ(sceneTrace.Count("Game.Initialize(default)"), 0);
    // The Error scene receives a pack of its own kind here, not the default one.
    EXPECT_EQ(sceneTrace.Count("Error.LoadResources(given)"), 1);
    EXPECT_EQ(sceneTrace.Count("Error.OnTransitionOpened"), 1);
}

NoticeState Notices() {
    return Zavel::Scenes::Common::Notice::NoticeManager::Instance()->GetState();
}

// A scene whose opening leaves the notices to its own flow: it does not call the base.
class OwnNoticeFlowScene : public framework_test::TraceScene {
public:
    using TraceScene::TraceScene;
    void OnTransitionOpened() override { framework_test::trace->Add("OwnNoticeFlow.Opened"); }
};

TEST_F(SceneChange, NoticesArePausedForTheWholeChangeAndPlayOnceTheSceneHasOpened) {
    Boot();
    // Without this check, the Pause seen below could have been there before the change.
    ASSERT_EQ(Notices(), NoticeState::Play);
    std::vector<NoticeState> atLoad;
    sceneTrace.onLoadResources = [&](SceneBuildIndex) { atLoad.push_back(Notices()); };
    // Half a second of loading gives about 30 frames in which a notice that plays too early would
    // be seen.
    sceneTrace.loadSeconds[SceneBuildIndex::Friend] = 0.5;

    Manager().LoadScene(SceneBuildIndex::Friend);
    EXPECT_EQ(Notices(), NoticeState::Pause) << "from the first step of the change";
    int framesPlaying = 0;
    ASSERT_TRUE(h.StepUntil(
        [&] {
            // The condition runs again as frames are stepped, so it also samples the state; it
            // counts the times notices play while the change runs.
            framesPlaying += Notices() == NoticeState::Play && Manager().IsSceneLoading();
            return !Manager().IsSceneLoading();
        },
        600));
    EXPECT_EQ(framesPlaying, 0) << "nothing lets them play before the scene has opened";
    EXPECT_THAT(atLoad, ElementsAre(NoticeState::Pause));
    EXPECT_EQ(sceneTrace.Count("Friend.OnTransitionOpened"), 1);
    EXPECT_EQ(Notices(), NoticeState::Play);
}

TEST_F(SceneChange, ASceneThatSkipsTheBaseOpeningKeepsNoticesPaused) {
    // Done before Boot, and replaces the fixture's builder for Gacha. The "OwnNoticeFlow.Opened"
    // count below proves that this builder was used.
    h.GetRuntime().Scenes().Register(static_cast<int>(SceneBuildIndex::Gacha), "Gacha", [] {
        engine::SceneObject::Create("Gacha")->AddComponent<OwnNoticeFlowScene>(
            SceneBuildIndex::Gacha);
    });
    Boot();
    Manager().LoadScene(SceneBuildIndex::Gacha);
    FinishChange();
    // Half a second more, so that a late start of the notices would show.
    h.StepFrames(30);
    EXPECT_EQ(sceneTrace.Count("OwnNoticeFlow.Opened"), 1);
    EXPECT_EQ(Notices(), NoticeState::Pause);

    Manager().LoadScene(SceneBuildIndex::AreaMap);
    FinishChange();
    EXPECT_EQ(Notices(), NoticeState::Play) << "the next scene that opens normally plays them";
}

// Where in a running change the change to the Error scene arrives.
struct ErrorArrival {
    const char* name;
    int framesAfterStart;
};

// Googletest prints the parameter through this in failure messages. It is found by the argument's
// type, so it has to stay in the same namespace as the struct.
void PrintTo(const ErrorArrival& a, std::ostream* os) {
    *os << a.name;
}

class ErrorDuringChange : public SceneChangeFixture,
                          public testing::WithParamInterface<ErrorArrival> {};

// A change to the Error scene that arrives while another runs ends with the Error scene active
// after its own LoadResources, and nothing of the first change goes on.
TEST_P(ErrorDuringChange, EndsInTheErrorSceneWithNoOtherChangeLeft) {
    Boot();
    // Taken after Boot, so tasks that run all the time are in both counts and only those left by
    // the two changes would make a difference.
    const std::size_t tasksBefore = h.GetRuntime().Tasks().RunningCount();
    sceneTrace.loadSeconds[SceneBuildIndex::Game] = 1.0;
    Manager().LoadScene(SceneBuildIndex::Game);
    h.StepFrames(GetParam().framesAfterStart);
    // Unlike a change to another scene, this one must not throw while a change runs.
    Manager().LoadScene(SceneBuildIndex::Error, nullptr, Pattern::None,
                        ScreenLoadingParameter(LoadingPattern::None));
    FinishChange();
    // Three seconds outlast Game's 1.0 s load plus the 1.6 s show time, so anything left of the
    // first change would have acted by now.
    h.StepFrames(180);

    EXPECT_EQ(Manager().ActiveScene(), SceneBuildIndex::Error);
    EXPECT_EQ(sceneTrace.Count("Error.LoadResources end"), 1);
    EXPECT_EQ(sceneTrace.Count("Error.OnTransitionOpened"), 1);
    EXPECT_EQ(sceneTrace.Count("Game.PrepareTransitionOpen"), 0);
    EXPECT_EQ(sceneTrace.Count("Game.OnTransitionOpened"), 0);
    EXPECT_FALSE(Manager().IsSceneLoading());
    EXPECT_EQ(LoadingScreen(), nullptr) << "the first change's loading screen went with it";
    EXPECT_EQ(TransitionObject(), nullptr);
    EXPECT_EQ(h.GetRuntime().Tasks().RunningCount(), tasksBefore);
}

// With a close of 0.15 s and a load of 1.0 s, frame 3 (0.05 s) falls in the close and frame 30
// (0.5 s) in the load. Frame 90 (1.5 s) comes after the load, at about 1.15 s, but before the show
// time ends at about 1.75 s. Changing the load time or the show time moves these windows.
INSTANTIATE_TEST_SUITE_P(Arrivals, ErrorDuringChange,
                         testing::Values(ErrorArrival{"DuringTheCloseTransition", 3},
                                         ErrorArrival{"DuringLoadResources", 30},
                                         ErrorArrival{"WhileTheLoadingScreenIsKept", 90}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first change has asked the engine for its scene in this frame; the load happens at the
// start of the next. The abandoned scene must never be built.
TEST_F(SceneChange, AnErrorChangeInTheFrameOfTheSceneLoadRequestBuildsOnlyTheErrorScene) {
    Boot();
    Manager().LoadScene(SceneBuildIndex::Game);
    ASSERT_TRUE(h.StepUntil([this] { return LoadingScreen() != nullptr; }, 60));
    // Guards the premise: had Game been built already, the test would no longer reach the moment
    // it is meant for.
    ASSERT_EQ(sceneTrace.Count("Game.OnCreate"), 0) << "the load is still pending";
    Manager().LoadScene(SceneBuildIndex::Error, nullptr, Pattern::None,
                        ScreenLoadingParameter(LoadingPattern::None));
    FinishChange();
    EXPECT_EQ(sceneTrace.Count("Game.OnCreate"), 0);
    EXPECT_EQ(sceneTrace.Count("Error.OnCreate"), 1);
    EXPECT_EQ(Manager().ActiveScene(), SceneBuildIndex::Error);
    EXPECT_EQ(sceneTrace.Count("Error.OnTransitionOpened"), 1);
}

TEST_F(SceneChange, AnErrorChangeMadeFromInsideLoadResourcesReplacesTheChange) {
    Boot();
    sceneTrace.onLoadResources = [this](SceneBuildIndex scene) {
        // The Error scene runs this hook too; without the test for Game it would ask for a new
        // change from its own LoadResources.
        if (scene == SceneBuildIndex::Game) {
            Manager().LoadScene(SceneBuildIndex::Error, nullptr, Pattern::None,
                                ScreenLoadingParameter(LoadingPattern::None));
        }
    };
    // The wait comes after the hook, so Game's task is suspended after it has been replaced. The
    // missing "end" entry shows that it is never resumed.
    sceneTrace.loadSeconds[SceneBuildIndex::Game] = 0.5;
    Manager().LoadScene(SceneBuildIndex::Game);
    FinishChange();
    // One second, longer than the 0.5 s wait, so a task still alive would have written its entry.
    h.StepFrames(60);
    EXPECT_EQ(Manager().ActiveScene(), SceneBuildIndex::Error);
    EXPECT_EQ(sceneTrace.Count("Game.LoadResources end"), 0);
    EXPECT_EQ(sceneTrace.Count("Error.OnTransitionOpened"), 1);
}

// One change: its cover, its loading screen and how long the new scene takes to be ready.
struct OpenTiming {
    const char* name;
    Pattern transition;
    std::optional<LoadingPattern> loading;  // none: the caller passes no parameter
    double readySeconds;
    double closeSeconds;  // from LoadScene to the loading screen
    bool keptToShowTime;  // the screen opens 1.6 s after the loading screen appeared
};

void PrintTo(const OpenTiming& t, std::ostream* os) {
    *os << t.name;
}

// Runs one change per row and measures it from the trace: when the loading screen appears, when
// the scene is ready and when the screen opens.
class LoadingScreenTiming : public SceneChangeFixture,
                            public testing::WithParamInterface<OpenTiming> {};

TEST_P(LoadingScreenTiming, OpensWhenReadyOrAfterTheNormalScreensShowTime) {
    const OpenTiming& c = GetParam();
    Boot();
    Zavel::Common::Json::OrderedMap<std::string, std::string> texts;
    // Gives the message key used by the tips row a text before the change starts.
    texts.Set("tips_msg_test", "ヒント");
    Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster(texts);
    sceneTrace.loadSeconds[SceneBuildIndex::StageMap] = c.readySeconds;
    std::optional<ScreenLoadingParameter> param;
    // Tips needs its data, so it has its own constructor. An empty optional fails both tests and
    // leaves param empty, which is how a caller without a parameter looks.
    if (c.loading == LoadingPattern::Tips) {
        param =
            ScreenLoadingParameter(ScreenLoadingParameter::TipsData{"tips_001", "tips_msg_test"});
    } else if (c.loading) {
        param = ScreenLoadingParameter(*c.loading);
    }
    const double start = engine::Time::ScaledTime();
    Manager().LoadScene(SceneBuildIndex::StageMap, nullptr, c.transition, param);
    double created = start;
    // Steps frame by frame to catch the frame in which the loading screen first exists; the 2 s
    // limit ends the loop if it never does.
    while (!LoadingScreen()) {
        h.StepFrames(1);
        created = engine::Time::ScaledTime();
        ASSERT_LT(created - start, 2.0);
    }
    // 2.5 frames are about 0.042 s, so a close of 0.15 s may measure from about 0.108 to 0.192 s.
    EXPECT_NEAR(created - start, c.closeSeconds, 2.5 * kSceneFrame);
    FinishChange();

    const double ready = sceneTrace.TimeOf("StageMap.Initialize(default)");
    const double open = sceneTrace.TimeOf("StageMap.PrepareTransitionOpen");
    if (c.keptToShowTime) {
        // At least 1.6 s; the two delays and the change's own check each end on a frame.
        EXPECT_GE(open - created, 1.6 - 1e-9);
        EXPECT_LT(open - created, 1.6 + 4 * kSceneFrame);
    } else {
        // Both hooks ran in one frame, and game time does not move within a frame.
        EXPECT_DOUBLE_EQ(open, ready) << "the screen opens in the frame the scene is ready";
    }
}

// The Normal screen is held only for loads in a middle range: 0.1 and 0.3 s open at once, 0.5 and
// 1.0 s are kept to the show time, and 2.0 s has already passed it. None and Tips are not held
// even at 1.0 s. A row without a loading pattern behaves as Normal.
INSTANTIATE_TEST_SUITE_P(
    Patterns, LoadingScreenTiming,
    testing::Values(
        OpenTiming{"FadeNormalQuick", Pattern::Fade, std::nullopt, 0.3, 0.15, false},
        OpenTiming{"FadeNormalSlow", Pattern::Fade, LoadingPattern::Normal, 0.5, 0.15, true},
        OpenTiming{"FadeNormalPastShowTime", Pattern::Fade, std::nullopt, 2.0, 0.15, false},
        OpenTiming{"WhiteFadeNormalSlow", Pattern::WhiteFade, std::nullopt, 1.0, 0.5, true},
        OpenTiming{"NoneNormalQuick", Pattern::None, std::nullopt, 0.1, kSceneFrame, false},
        OpenTiming{"FadeNoneSlow", Pattern::Fade, LoadingPattern::None, 1.0, 0.15, false},
        OpenTiming{"FadeTipsSlow", Pattern::Fade, LoadingPattern::Tips, 1.0, 0.15, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneChange, ATipsParameterWithoutTipsFallsBackToTheNormalScreen) {
    Boot();
    ScreenLoadingParameter tipsWithoutData(LoadingPattern::Tips);
    Manager().LoadScene(SceneBuildIndex::Game, nullptr, Pattern::None, tipsWithoutData);
    // Ten frames are enough because Pattern::None has no close to wait for. The pattern is read
    // before FinishChange, since the loading screen is gone after it.
    ASSERT_TRUE(h.StepUntil([&] { return LoadingScreen() != nullptr; }, 10));
    EXPECT_EQ(LoadingScreen()->GetPattern(), LoadingPattern::Normal);
    FinishChange();
}

TEST(SceneManagerStart, AProcessThatDoesNotStartInSplashEndsInTheErrorScene) {
    // Declared before the harness, so it is destroyed after it and outlives the scenes that write
    // to it.
    framework_test::SceneTrace localTrace;
    framework_test::trace = &localTrace;
    engine::testing::Harness h;
    Zavel::App::AppTemplates::Register(h.GetRuntime().Templates());
    // Only the starting scene and the Error scene are needed.
    for (SceneBuildIndex index : {SceneBuildIndex::Error, SceneBuildIndex::Exchange}) {
        h.GetRuntime().Scenes().Register(
            static_cast<int>(index), framework_test::NameOf(index), [index] {
                engine::SceneObject::Create(framework_test::NameOf(index))
                    ->AddComponent<framework_test::TraceScene>(index);
            });
    }
    // Loads Exchange directly instead of booting, so the process starts outside Splash; the
    // exception is expected in the log before any frame is stepped.
    h.GetRuntime().Scenes().LoadNow(static_cast<int>(SceneBuildIndex::Exchange));
    EXPECT_FALSE(h.LogsOfType(engine::LogType::Exception).empty());
    EXPECT_TRUE(h.StepUntil([&] { return localTrace.Count("Error.OnTransitionOpened") == 1; }, 60));
    EXPECT_EQ(framework_test::SceneManager::Instance()->ActiveScene(), SceneBuildIndex::Error);
    // The trace is a local, so the global pointer must not outlive this test. The checks above are
    // EXPECT, not ASSERT, so a failed one still reaches this line.
    framework_test::trace = nullptr;
}

}  // namespace
