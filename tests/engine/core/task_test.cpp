/*
 * Checks the frame in which coroutine tasks start, resume and end. A test gives a Host component a
 * task through StartTask, which runs it up to its first wait, and then steps frames to resume it.
 * Frame numbers, tick counters and task handles show when it went on or stopped. The coroutines
 * are mostly lambdas kept in named locals: their captures live in the lambda object and not in the
 * coroutine's frame, so the lambda must outlive the task.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/time.h"
#include "engine/testing/harness.h"

using engine::SceneObject;
using engine::Task;

namespace {

// A component that runs whatever task a test gives it.
class Host : public engine::Component {};

// A wait the engine knows nothing about: the test sets done, and the task goes on once IsDone
// returns true.
struct Flag : engine::WaitHandle {
    bool done = false;
    bool IsDone() const override { return done; }
};

Host* MakeHost(const char* name = "host") {
    return SceneObject::Create(name)->AddComponent<Host>();
}

}  // namespace

// The frame in which a task resumes after each kind of wait, started at frame 0.
TEST(Tasks, EachWaitResumesOnItsFrame) {
    // One kind of wait and the frame it should end in. The body gets the flag by value, so the
    // coroutine keeps a share of it, and cond by reference. The drive function changes them before
    // each frame.
    struct Case {
        const char* name;
        std::function<Task(bool& cond, std::shared_ptr<Flag> flag)> body;
        double timeScale;
        std::function<void(int frame, bool& cond, Flag& flag)> drive;
        std::int64_t expectedFrame;
    };
    auto none = [](int, bool&, Flag&) {};
    // The harness steps 1/60 s a frame, so 0.5 s ends at frame 30. At half speed the scaled clock
    // needs 60 frames for it, while the unscaled wait takes 30 even with the scale at 0.
    std::vector<Case> cases = {
        {"next frame", [](bool&, auto) -> Task { co_await engine::NextFrame{}; }, 1, none, 1},
        {"scaled 0.5 s at 60 Hz", [](bool&, auto) -> Task { co_await engine::WaitSeconds{0.5}; }, 1,
         none, 30},
        {"scaled 0 s waits a frame", [](bool&, auto) -> Task { co_await engine::WaitSeconds{0}; },
         1, none, 1},
        {"one second is 60 frames", [](bool&, auto) -> Task { co_await engine::WaitSeconds{1}; }, 1,
         none, 60},
        {"scaled at half speed", [](bool&, auto) -> Task { co_await engine::WaitSeconds{0.5}; },
         0.5, none, 60},
        {"unscaled ignores a stopped clock",
         [](bool&, auto) -> Task { co_await engine::WaitUnscaledSeconds{0.5}; }, 0, none, 30},
        {"until", [](bool& c, auto) -> Task { co_await engine::WaitUntil{[&c] { return c; }}; }, 1,
         [](int f, bool& c, Flag&) { c = f >= 5; }, 5},
        {"while", [](bool& c, auto) -> Task { co_await engine::WaitWhile{[&c] { return !c; }}; }, 1,
         [](int f, bool& c, Flag&) { c = f >= 3; }, 3},
        {"external handle", [](bool&, std::shared_ptr<Flag> f) -> Task { co_await f; }, 1,
         [](int f, bool&, Flag& flag) { flag.done = f >= 4; }, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::Harness h;
        engine::Time::SetTimeScale(c.timeScale);
        bool cond = false;
        auto flag = std::make_shared<Flag>();
        std::int64_t resumedAt = -1;
        Host* host = MakeHost();
        auto body = [&]() -> Task {
            co_await c.body(cond, flag);
            resumedAt = engine::Time::FrameCount();
        };
        host->StartTask(body());
        // Capped at 200 frames, so a wait that never ends fails with resumedAt still -1 instead of
        // hanging. The drive call comes before the step, so a condition set for frame 5 is seen in
        // frame 5.
        for (int frame = 1; frame <= 200 && resumedAt < 0; ++frame) {
            c.drive(frame, cond, *flag);
            h.StepFrames(1);
        }
        // The child finishes in a frame; its parent resumes in the same frame.
        EXPECT_EQ(resumedAt, c.expectedFrame);
    }
}

// Starting the parent runs it into the child's first wait within one call, so both first entries
// are there before a frame has passed. Frame 1 then ends the child and, with it, the parent.
TEST(Tasks, FirstStepRunsInsideStartAndChildrenRunTheirFirstStepAtOnce) {
    engine::testing::Harness h;
    std::vector<std::string> j;
    auto child = [&]() -> Task {
        j.push_back("child step 1");
        co_await engine::NextFrame{};
        j.push_back("child step 2");
    };
    auto parent = [&]() -> Task {
        j.push_back("parent step 1");
        co_await child();
        j.push_back("parent resumed");
    };
    engine::TaskHandle handle = MakeHost()->StartTask(parent());
    EXPECT_EQ(j, (std::vector<std::string>{"parent step 1", "child step 1"}));
    EXPECT_TRUE(handle.IsRunning());
    h.StepFrames(1);
    EXPECT_EQ(j.back(), "parent resumed") << "the parent resumes in the frame its child ends";
    EXPECT_FALSE(handle.IsRunning());
}

TEST(Tasks, AChildThatEndsAtOnceResumesItsParentNextFrame) {
    engine::testing::Harness h;
    std::int64_t resumed = -1;
    auto empty = []() -> Task { co_return; };
    auto parent = [&]() -> Task {
        // The child is over before the parent has anything to wait for, yet the parent still gives
        // up the rest of this frame and resumes in frame 1.
        co_await empty();
        resumed = engine::Time::FrameCount();
    };
    MakeHost()->StartTask(parent());
    EXPECT_EQ(resumed, -1);
    h.StepFrames(1);
    EXPECT_EQ(resumed, 1);
}

TEST(Tasks, ExceptionsEndTheTaskAndReachTheLogOnce) {
    engine::testing::Harness h;
    bool caught = false;
    auto failing = []() -> Task {
        co_await engine::NextFrame{};
        throw std::runtime_error("child failed");
    };
    auto catching = [&]() -> Task {
        try {
            co_await failing();
        } catch (const std::runtime_error&) {
            caught = true;
        }
    };
    // The exception passes through two tasks here, the child and this one, but is logged once,
    // where it leaves the outermost. The catching task above logs nothing.
    auto uncaught = [&]() -> Task { co_await failing(); };
    Host* host = MakeHost();
    host->StartTask(catching());
    engine::TaskHandle second = host->StartTask(uncaught());
    h.StepFrames(2);
    EXPECT_TRUE(caught);
    EXPECT_FALSE(second.IsRunning());
    auto errors = h.LogsOfType(engine::LogType::Exception);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].condition, "child failed");
    // The log names the class of the component that owned the task.
    EXPECT_NE(errors[0].stackTrace.find("task of Host"), std::string::npos);
}

// The engine evaluates the condition, but what it throws comes out of the co_await, so the task's
// own try block can handle it.
TEST(Tasks, AThrowingConditionIsRaisedInsideTheTask) {
    engine::testing::Harness h;
    std::string seen;
    auto body = [&]() -> Task {
        try {
            co_await engine::WaitUntil{[]() -> bool { throw std::runtime_error("bad wait"); }};
        } catch (const std::exception& e) {
            seen = e.what();
        }
    };
    MakeHost()->StartTask(body());
    h.StepFrames(1);
    EXPECT_EQ(seen, "bad wait");
}

TEST(Tasks, TasksDieWithTheirOwnerOrItsDeactivationButNotWithDisabling) {
    struct Case {
        const char* name;
        std::function<void(Host&)> act;
        bool keepsRunning;
        int expectedTicks;
    };
    // The count is 2 when act runs: one tick inside StartTask and one in the first frame. Three
    // more frames follow, so a task that keeps running reaches 5, one stopped at once stays at 2,
    // and one whose owner is destroyed gets a last tick and ends at 3.
    std::vector<Case> cases = {
        // Destruction waits for the end of the frame, so the task runs once more.
        {"destroyed", [](Host& host) { SceneObject::Destroy(&host.Owner()); }, false, 3},
        {"component destroyed", [](Host& host) { SceneObject::Destroy(&host); }, false, 3},
        {"deactivated", [](Host& host) { host.Owner().SetActive(false); }, false, 2},
        {"parent deactivated", [](Host& host) { host.Owner().Parent()->SetActive(false); }, false,
         2},
        {"disabled", [](Host& host) { host.SetEnabled(false); }, true, 5},
        {"stopped by handle", [](Host& host) { host.StopAllTasks(); }, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::Harness h;
        int ticks = 0;
        auto counter = [&ticks]() -> Task {
            while (true) {
                ++ticks;
                co_await engine::NextFrame{};
            }
        };
        SceneObject* parent = SceneObject::Create("parent");
        Host* host = SceneObject::Create("child", parent)->AddComponent<Host>();
        engine::TaskHandle handle = host->StartTask(counter());
        h.StepFrames(1);
        c.act(*host);
        h.StepFrames(3);
        EXPECT_EQ(handle.IsRunning(), c.keepsRunning);
        EXPECT_EQ(ticks, c.expectedTicks);
    }
}

TEST(Tasks, ATaskMayStopItselfAndWaitOnAnother) {
    engine::testing::Harness h;
    Host* host = MakeHost();
    engine::TaskHandle self;
    bool afterStop = false;
    auto stopper = [&]() -> Task {
        // This wait lets StartTask return and fill in self. Without it, the stop below would use
        // an empty handle.
        co_await engine::NextFrame{};
        host->StopTask(self);
        // A task that stops itself gets no further than its next wait, so afterStop is never set.
        co_await engine::NextFrame{};
        afterStop = true;
    };
    self = host->StartTask(stopper());
    std::int64_t joined = -1;
    auto waiter = [&]() -> Task {
        // Awaiting a handle waits for that task to end, and being stopped counts: the waiter
        // resumes in frame 1, the frame of the stop. It reads self in its first step, so it must
        // be started after self is assigned.
        co_await self;
        joined = engine::Time::FrameCount();
    };
    host->StartTask(waiter());
    h.StepFrames(3);
    EXPECT_FALSE(afterStop);
    EXPECT_EQ(joined, 1);
}

TEST(Tasks, StartingOnAnInactiveObjectIsRefused) {
    engine::testing::Harness h;
    Host* host = MakeHost();
    host->Owner().SetActive(false);
    bool ran = false;
    auto body = [&]() -> Task {
        ran = true;
        co_return;
    };
    // Calling body() only creates the task. StartTask refuses it with an empty handle and one
    // logged error, so not even the first step runs.
    EXPECT_FALSE(host->StartTask(body()));
    EXPECT_FALSE(ran);
    EXPECT_EQ(h.LogsOfType(engine::LogType::Error).size(), 1u);
}

// Among many owners, stopping one task or one owner's tasks leaves every other task running,
// also after earlier tasks have ended and left the scheduler.
TEST(Tasks, StoppingATaskOrAnOwnerLeavesTheOthersRunning) {
    engine::testing::Harness h;
    constexpr int kHosts = 40;
    // Each host runs two counters, so host i owns slots 2i and 2i + 1. The handles use the same
    // numbering, because those of the short tasks are not kept.
    std::vector<int> ticks(kHosts * 2, 0);
    auto counter = [&ticks](int slot) -> Task {
        while (true) {
            ++ticks[static_cast<std::size_t>(slot)];
            co_await engine::NextFrame{};
        }
    };
    auto once = []() -> Task { co_return; };
    std::vector<Host*> hosts;
    std::vector<engine::TaskHandle> handles;
    for (int i = 0; i < kHosts; ++i) {
        hosts.push_back(MakeHost());
        // Ends inside StartTask, so finished tasks are mixed in with the running ones when the
        // stops come.
        hosts.back()->StartTask(once());
        handles.push_back(hosts.back()->StartTask(counter(2 * i)));
        handles.push_back(hosts.back()->StartTask(counter(2 * i + 1)));
    }
    h.StepFrames(1);
    // Slot 15 is the second task of host 7, whose slot 14 must go on. Deactivating host 20 stops
    // slots 40 and 41, and the last stop takes slot 79.
    hosts[7]->StopTask(handles[15]);
    hosts[20]->Owner().SetActive(false);
    hosts[kHosts - 1]->StopTask(handles.back());
    h.StepFrames(2);
    for (int slot = 0; slot < kHosts * 2; ++slot) {
        const bool stopped = slot == 15 || slot == 40 || slot == 41 || slot == kHosts * 2 - 1;
        SCOPED_TRACE(slot);
        EXPECT_EQ(handles[static_cast<std::size_t>(slot)].IsRunning(), !stopped);
        // One tick at the start and one in the first frame make 2; the tasks left running add two
        // more frames and reach 4.
        EXPECT_EQ(ticks[static_cast<std::size_t>(slot)], stopped ? 2 : 4);
    }
}

// An owner's deactivation stops every one of its tasks, however many it runs.
TEST(Tasks, DeactivationStopsEveryTaskOfItsOwner) {
    for (const int count : {1, 8, 9, 20}) {
        SCOPED_TRACE(count);
        engine::testing::Harness h;
        Host* host = MakeHost();
        auto forever = []() -> Task {
            while (true) {
                co_await engine::NextFrame{};
            }
        };
        std::vector<engine::TaskHandle> handles;
        for (int i = 0; i < count; ++i) {
            handles.push_back(host->StartTask(forever()));
        }
        h.StepFrames(1);
        host->Owner().SetActive(false);
        // No frame is stepped in between: the handles must read as ended as soon as SetActive
        // returns.
        for (const auto& handle : handles) {
            EXPECT_FALSE(handle.IsRunning());
        }
    }
}

// A task's end may start a task elsewhere while its owner's tasks are being stopped.
TEST(Tasks, ATaskEndingOnStopMayStartAnother) {
    engine::testing::Harness h;
    Host* host = MakeHost("host");
    Host* other = MakeHost("other");
    bool started = false;
    auto marker = [&]() -> Task {
        started = true;
        co_await engine::NextFrame{};
    };
    // Runs a function from its destructor. As a local of a coroutine it fires when the stopped
    // task's frame is destroyed, which is in the middle of the engine's stopping work.
    struct OnEnd {
        std::function<void()> run;
        ~OnEnd() { run(); }
    };
    auto body = [&]() -> Task {
        OnEnd end{[&] { other->StartTask(marker()); }};
        while (true) {
            co_await engine::NextFrame{};
        }
    };
    host->StartTask(body());
    // With two tasks on the host, a new task is started elsewhere while one of the host's own is
    // still to be stopped.
    host->StartTask(body());
    h.StepFrames(1);
    host->Owner().SetActive(false);
    // The marker's first step runs inside StartTask, so the flag is set without another frame.
    EXPECT_TRUE(started);
    h.StepFrames(2);
    EXPECT_TRUE(h.LogsOfType(engine::LogType::Error).empty());
}

// A named condition may own what it reads; it lives exactly as long as the wait.
TEST(Tasks, AConditionOwningItsStateIsKeptForTheWaitAndReleasedOnce) {
    engine::testing::Harness h;
    auto state = std::make_shared<bool>(false);
    std::weak_ptr<bool> watch = state;
    int resumed = 0;
    auto body = [&](std::shared_ptr<bool> owned) -> Task {
        // True while the shared value is false. The first wait therefore ends when the test sets
        // the value to true, and the second when it is set back to false.
        auto unset = [owned] { return !*owned; };
        co_await engine::WaitWhile{unset};
        ++resumed;
        co_await engine::WaitUntil{unset};
        ++resumed;
    };
    MakeHost()->StartTask(body(state));
    h.StepFrames(2);
    EXPECT_EQ(resumed, 0);
    *state = true;
    h.StepFrames(2);
    EXPECT_EQ(resumed, 1);
    *state = false;
    h.StepFrames(1);
    EXPECT_EQ(resumed, 2);
    // The task has ended, so its parameter, the lambda and the waits should have dropped their
    // shares. This was then the last one, and a leaked copy would keep watch alive.
    state.reset();
    EXPECT_TRUE(watch.expired());

    // A temporary condition owning state would be destroyed twice: it does not compile.
    auto owning = [owned = std::make_shared<bool>()] { return *owned; };
    // Captures only a reference and owns nothing, so a temporary of this kind is accepted.
    auto borrowing = [&resumed] { return resumed > 0; };
    // The && form stands for passing a temporary and the & form for passing a named variable.
    // Owning state is refused in the first and allowed in the second.
    static_assert(!std::is_constructible_v<engine::WaitWhile, decltype(owning)&&>);
    static_assert(std::is_constructible_v<engine::WaitWhile, decltype(owning)&>);
    static_assert(std::is_constructible_v<engine::WaitUntil, decltype(borrowing)&&>);
}
