/*
 * Checks what a game sees of injected input and of logged messages. The input tests queue events,
 * step a frame and then read the touch list or key state. The log tests write through Log or throw
 * on a worker thread, then read what the harness or a listener collected.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/worker_thread.h"
#include "engine/testing/harness.h"

using engine::Input;
using engine::TouchPhase;

TEST(Input, TouchPhasesAndTheMultiTouchSwitch) {
    engine::testing::Harness h;
    h.TouchDown(1, {10, 10});
    h.TouchDown(2, {50, 50});
    h.StepFrames(1);
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Began);

    Input::SetMultiTouchEnabled(false);
    // The finger went down at (10, 10), so moving to (15, 12) gives this frame a delta of (5, 2).
    h.TouchMove(1, {15, 12});
    h.StepFrames(1);
    ASSERT_EQ(Input::Touches().size(), 1u) << "only the first finger with multi-touch off";
    ASSERT_EQ(Input::DeviceTouches().size(), 2u) << "the device list keeps both";
    EXPECT_EQ(Input::DeviceTouches()[1].phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::Touches()[0].fingerId, 1);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(Input::Touches()[0].deltaPosition, (engine::Vec2{5, 2}));

    h.StepFrames(1);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Stationary);
    // A lifted finger stays listed as Ended for one frame. It leaves in the next, and finger 2,
    // still down, is then the one reported.
    h.TouchUp(1, {15, 12});
    h.StepFrames(1);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
    h.StepFrames(1);
    ASSERT_EQ(Input::Touches().size(), 1u) << "the second finger takes over";
    EXPECT_EQ(Input::Touches()[0].fingerId, 2);
}

TEST(Input, AMoveOrLiftOfAnUnseenFingerStartsNoTouch) {
    engine::testing::Harness h;
    h.TouchMove(7, {10, 10});
    h.TouchUp(8, {20, 20});
    h.StepFrames(1);
    EXPECT_TRUE(Input::Touches().empty());
    h.StepFrames(1);
    EXPECT_TRUE(Input::Touches().empty());
}

TEST(Input, BackKeyEdges) {
    engine::testing::Harness h;
    Input::InjectBackKey(true);
    h.StepFrames(1);
    EXPECT_TRUE(Input::BackKeyDown());
    EXPECT_TRUE(Input::BackKey());
    // Down is an edge that lasts one frame, while BackKey stays true until the release.
    h.StepFrames(1);
    EXPECT_FALSE(Input::BackKeyDown());
    EXPECT_TRUE(Input::BackKey());
    Input::InjectBackKey(false);
    h.StepFrames(1);
    EXPECT_TRUE(Input::BackKeyUp());
    EXPECT_FALSE(Input::BackKey());
}

TEST(Log, TheSwitchSilencesLogCallsButNotUnhandledExceptions) {
    engine::testing::Harness h;
    engine::Log::SetEnabled(false);
    engine::Log::Info("quiet");
    engine::Log::Error("quiet too");
    engine::Log::Unhandled(std::make_exception_ptr(std::runtime_error("loud")), "here");
    // Switched back on before the checks, because a failing ASSERT_EQ returns from the test at
    // once.
    engine::Log::SetEnabled(true);
    ASSERT_EQ(h.Logs().size(), 1u);
    EXPECT_EQ(h.Logs()[0].type, engine::LogType::Exception);
    EXPECT_EQ(h.Logs()[0].condition, "loud");
    EXPECT_EQ(h.Logs()[0].stackTrace, "here");
}

TEST(Log, AWorkerExceptionIsReportedOnItsThreadAndCanBeHandedToTheMainThread) {
    engine::testing::Harness h;
    std::thread::id reportedOn;
    bool handled = false;
    int id = engine::Log::AddListener([&](const engine::LogMessage& m) {
        if (m.type == engine::LogType::Exception) {
            reportedOn = std::this_thread::get_id();
            engine::Runtime::Current().MainThread().Post([&] { handled = true; });
        }
    });
    std::thread::id workerId;
    {
        engine::WorkerThread worker("saver", [&] {
            workerId = std::this_thread::get_id();
            throw std::runtime_error("disk full");
        });
        // Join orders the worker's writes to workerId and reportedOn before the reads below.
        worker.Join();
        EXPECT_FALSE(worker.IsAlive());
    }
    // The listener captures locals by reference, so it must be gone before they are.
    engine::Log::RemoveListener(id);
    EXPECT_EQ(reportedOn, workerId);
    // The posted call waits for the next frame, so handled is written and read on the test's own
    // thread.
    EXPECT_FALSE(handled);
    h.StepFrames(1);
    EXPECT_TRUE(handled);
    EXPECT_NE(h.Logs().back().stackTrace.find("saver"), std::string::npos);
}
