/*
 * Follows an unhandled exception from a tap to the end of the app. The fixture boots the app with
 * the real Error scene and a Title scene covered by a panel that runs the test's own failure when
 * tapped. The failure must lead to the Error scene, leave one fatal report in the server capture
 * and end in a quit request. With no answer to the report, the quit comes after a bounded wait, or
 * at once when a second exception arrives.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "App/AppTemplates.h"
#include "Common/Error/FatalReport.h"
#include "Common/Scene/OverlayCanvas.h"
#include "Scenes/Error/ErrorScene.h"
#include "Scenes/SceneBase.h"
#include "Scenes/SceneBuildIndex.h"
#include "Scenes/SceneManager.h"
#include "engine/core/worker_thread.h"
#include "engine/render/screen.h"
#include "engine/testing/harness.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/event_system.h"
#include "tests/common/ServerLogCapture.h"

namespace {

using Zavel::Scenes::SceneBuildIndex;
using Zavel::Scenes::SceneManager;
using Tag = Zavel::Common::Error::ServerLog::Request::Tag;
using Type = Zavel::Common::Error::ServerLog::Request::ErrorType;

// Both overrides finish at once, so a change into this scene waits for no loading of its own.
class PlainScene : public Zavel::Scenes::SceneBase {
public:
    engine::Task LoadResources(std::shared_ptr<Zavel::Scenes::SceneDataPack>) override {
        co_return;
    }
    void Initialize(std::shared_ptr<Zavel::Scenes::SceneDataPack>) override {}
};

// A full-screen panel whose taps are counted; how the tap fails is the test's.
class CrashPanel : public engine::Component, public engine::PointerClickHandler {
public:
    static inline int taps = 0;
    // Called without a check, so a test sets it before the first tap; an empty function would
    // throw std::bad_function_call instead of the intended failure.
    static inline std::function<void()> onTap;

    void OnPointerClick(engine::PointerEvent&) override {
        // Counted before the call, because onTap throws and nothing after it would run.
        ++taps;
        onTap();
    }
};

// Half of the 640 by 1136 screen set in the fixture, so a tap here lands on the full-screen panel.
constexpr engine::Vec2 kCentre{320, 568};

// The app with the real Error scene; Title is a scene whose whole screen is a crash panel.
struct ErrorRoad : ::testing::Test {
    engine::testing::Harness h;
    Zavel::TestSupport::ServerLogCapture server;

    ErrorRoad() {
        engine::Screen::SetSize(640, 1136);
        // The counter is static and would otherwise carry over from the test before.
        CrashPanel::taps = 0;
        auto& scenes = h.GetRuntime().Scenes();
        Zavel::App::AppTemplates::Register(h.GetRuntime().Templates());
        Zavel::Scenes::Error::ErrorScene::Register(scenes);
        scenes.Register(0, "Splash", [] {
            engine::SceneObject::Create("SplashScene")->AddComponent<PlainScene>();
        });
        scenes.Register(static_cast<int>(SceneBuildIndex::Title), "Title", [] {
            auto* canvas = Zavel::Common::Scene::OverlayCanvas::Create(
                "CrashCanvas", nullptr, Zavel::Common::Scene::OverlayCanvas::SortOrder::Default,
                true);
            Zavel::Common::Scene::OverlayCanvas::FullScreenImage("Panel", canvas, {1, 1, 1, 1})
                ->Owner()
                .AddComponent<CrashPanel>();
            engine::SceneObject::Create("TitleScene")->AddComponent<PlainScene>();
        });
        h.Boot();
        // Adds an event system only if the boot left none, and keeps it across scenes so that it
        // survives the change to Title and can deliver the taps.
        if (!engine::EventSystem::Current()) {
            auto* events = engine::SceneObject::Create("EventSystem");
            events->AddComponent<engine::EventSystem>();
            events->KeepAcrossScenes();
        }
        SceneManager::Instance()->LoadScene(SceneBuildIndex::Title);
        EXPECT_TRUE(h.StepUntil([] { return !SceneManager::Instance()->IsSceneLoading(); }, 600));
    }
    // The hook is static too, so it is cleared before the next test.
    ~ErrorRoad() override { CrashPanel::onTap = nullptr; }

    // Press and release fall in separate frames; the two frames after the release let the click
    // run and its failure be taken up.
    void Tap() {
        h.TouchDown(0, kCentre);
        h.StepFrames(1);
        h.TouchUp(0, kCentre);
        h.StepFrames(2);
    }
    // The scene is loaded and reporting: its LoadResources lasts until the app ends.
    bool ErrorSceneOpened() {
        return h.StepUntil(
            [this] {
                return h.GetRuntime().Scenes().ActiveSceneIndex() ==
                           static_cast<int>(SceneBuildIndex::Error) &&
                       h.Find("ErrorScene") != nullptr;
            },
            60);
    }
};

// Where the unhandled exception of a tap is raised.
struct Failure {
    const char* name;
    std::function<void()> onTap;
    const char* message;
};

// Makes gtest name the case in its messages instead of dumping the struct's bytes.
void PrintTo(const Failure& f, std::ostream* os) {
    *os << f.name;
}

// Adds the parameter to the fixture here, so that ErrorRoad itself still serves plain TEST_F
// tests.
class ErrorRoadFrom : public ErrorRoad, public ::testing::WithParamInterface<Failure> {};

TEST_P(ErrorRoadFrom, ATapThatFailsEndsInTheErrorSceneWithOneReportAndNoMoreTaps) {
    CrashPanel::onTap = GetParam().onTap;
    Tap();
    ASSERT_TRUE(ErrorSceneOpened());
    ASSERT_EQ(server.reports.size(), 1u);
    EXPECT_EQ(server.reports[0].errorType, Type::Fatal);
    EXPECT_EQ(server.reports[0].tag, Tag::NotHandleException);
    // rfind from position 0 can match only at the start, so 0 means the report begins with, say,
    // "message=[tap failed]"; what follows is left open.
    EXPECT_EQ(
        server.reports[0].message.rfind("message=[" + std::string(GetParam().message) + "]", 0), 0u)
        << server.reports[0].message;
    EXPECT_EQ(h.Find("CrashCanvas"), nullptr);
    EXPECT_EQ(h.Find("TitleScene"), nullptr);

    // The same point is tapped again, but the panel went away with Title, so the count stays at 1.
    Tap();
    EXPECT_EQ(CrashPanel::taps, 1);
    EXPECT_FALSE(h.GetRuntime().IsQuitRequested());
    // The test sender never answers: the scene ends the app after its bounded wait.
    h.StepFrames(1, Zavel::Common::Error::FatalReport::waitLimitSeconds);
    // The frame before spans the whole wait limit in one step; this one carries the scene past it.
    h.StepFrames(1);
    EXPECT_TRUE(h.GetRuntime().IsQuitRequested());
    EXPECT_EQ(server.reports.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Threads, ErrorRoadFrom,
    ::testing::Values(Failure{"MainThread", [] { throw std::runtime_error("tap failed"); },
                              "tap failed"},
                      Failure{"WorkerThread",
                              [] {
                                  // The exception is raised in the worker's own function, not in
                                  // the click handler, yet must end in the same report.
                                  engine::WorkerThread worker("error road worker", [] {
                                      throw std::runtime_error("worker failed");
                                  });
                              },
                              "worker failed"}),
    [](const ::testing::TestParamInfo<Failure>& info) { return std::string(info.param.name); });

TEST_F(ErrorRoad, ASecondExceptionEntersTheErrorSceneAgainUnreportedAndEndsAtOnce) {
    CrashPanel::onTap = [] { throw std::runtime_error("first"); };
    Tap();
    ASSERT_TRUE(ErrorSceneOpened());
    // The panel no longer exists to be tapped, so the second exception is handed straight to the
    // log.
    engine::Log::Unhandled(std::make_exception_ptr(std::runtime_error("second")), "test");
    ASSERT_TRUE(ErrorSceneOpened());
    // These frames carry no frame time, so the quit cannot come from the bounded wait running out.
    h.StepFrames(2, 0.0);
    EXPECT_TRUE(h.GetRuntime().IsQuitRequested());
    // Only the first exception was reported.
    EXPECT_EQ(server.reports.size(), 1u);
}

}  // namespace
