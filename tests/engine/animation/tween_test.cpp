/*
 * Runs single tweens under the harness and checks the value they write, the callbacks they fire
 * and the state they end in. A tween reads its start through a getter when it first plays, then
 * writes an eased value through a setter in each frame it takes part in. Most tests step by
 * fractions such as 0.25 that add up exactly in binary, so ends are hit on a known frame. Others
 * cover kills, lost targets, callbacks that throw, process-wide settings and calls that are
 * refused.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/animation/tween_shortcuts.h"
#include "engine/animation/tweens.h"
#include "engine/core/time.h"
#include "engine/testing/harness.h"

using engine::Ease;
using engine::LoopMode;
using engine::Tweens;

namespace {

// An empty component, needed because a task is started on a component.
class Host : public engine::Component {};

// A float the tweens drive, and a log of the callbacks they fire.
struct TweenFixture {
    engine::testing::Harness h;
    float value = 0;
    std::vector<std::string> calls;

    // Keeps the default ease; tests that expect plain fractions set Linear themselves. The
    // callables capture this, so a fixture must not move while its tweens can run.
    std::shared_ptr<engine::ValueTween<float>> To(float end, double duration,
                                                  const engine::Object* owner = nullptr) {
        return Tweens::Value<float>([this] { return value; }, [this](float v) { value = v; }, end,
                                    duration, owner);
    }
    // Updates are logged too, so the number of ".update" entries tells how many times the tween
    // wrote its value.
    void Record(engine::Tween& t, const std::string& name) {
        t.OnStart([this, name] { calls.push_back(name + ".start"); })
            .OnUpdate([this, name] { calls.push_back(name + ".update"); })
            .OnComplete([this, name] { calls.push_back(name + ".complete"); });
    }
};

// Restores the process-wide tween settings a test changes.
struct SettingsGuard {
    // Read when the guard is made, so the guard has to come before the call to Setup. The
    // destructor puts the settings back even when a test returns early.
    engine::TweenSettings saved = Tweens::Settings();
    ~SettingsGuard() { Tweens::Setup(saved); }
};

const Ease kAllEases[] = {
    Ease::Linear,    Ease::InQuad,     Ease::OutQuad,    Ease::InOutQuad, Ease::InCubic,
    Ease::OutCubic,  Ease::InOutCubic, Ease::InQuart,    Ease::OutQuart,  Ease::InOutQuart,
    Ease::InQuint,   Ease::OutQuint,   Ease::InOutQuint, Ease::InSine,    Ease::OutSine,
    Ease::InOutSine, Ease::InExpo,     Ease::OutExpo,    Ease::InOutExpo, Ease::InBack,
    Ease::OutBack,   Ease::InOutBack,
};

}  // namespace

TEST(Tweens, EveryEaseStartsAtTheStartValueAndLandsOnTheEndValue) {
    for (Ease ease : kAllEases) {
        SCOPED_TRACE(static_cast<int>(ease));
        TweenFixture f;
        f.value = 10;
        auto t = f.To(20, 1.0);
        t->SetEasing(ease);
        // Reads 10 as the start and writes the ease at 0, which must give back the same 10.
        f.h.StepFrames(1, 0.0);  // the first update, at no time in
        EXPECT_FLOAT_EQ(f.value, 10);
        f.h.StepFrames(1, 0.25);
        // The tolerance covers the value being stored as a float while the ease is computed in
        // double.
        EXPECT_NEAR(f.value, 10 + 10 * engine::EaseValue(ease, 0.25), 1e-4);
        // Brings the time to exactly 1.0. The end must then be the target itself and not a rounded
        // eased value, hence the exact comparison.
        f.h.StepFrames(3, 0.25);
        EXPECT_EQ(f.value, 20);
        EXPECT_TRUE(t->IsComplete());
    }
}

TEST(Tweens, TheDefaultEaseIsOutQuad) {
    TweenFixture f;
    auto t = f.To(100, 1.0);
    EXPECT_EQ(t->Easing(), Ease::OutQuad);
    // Out-quad at half time is 1 - 0.5² = 0.75, so the value is 75; a linear ease would give 50.
    f.h.StepFrames(1, 0.5);
    EXPECT_FLOAT_EQ(f.value, 75);
}

// A tween made by a task step takes the rest of that frame's animation phase, while a wait
// begun at the same step counts from the next frame: the tween has ended when the task wakes,
// so what the task then sets (a faded group back to full alpha) stays set.
TEST(Tweens, ATweenMadeByATaskHasEndedWhenAWaitOfItsLengthEnds) {
    struct Case {
        double duration;
        double step;
        std::int64_t tweenFrame;
    };
    // The expected frame is the duration divided by the step: 0.5 / 0.1 = 5 and 2 / (1/30) = 60. A
    // zero duration still needs one update, so it ends in frame 1.
    const Case cases[] = {{0.5, 0.1, 5}, {1.0, 1.0 / 60, 60}, {2.0, 1.0 / 30, 60}, {0.0, 0.1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.duration);
        TweenFixture f;
        f.value = 1;
        // -1 stands for "has not happened", which no expected frame number equals.
        std::int64_t tweenEnd = -1;
        std::int64_t waitEnd = -1;
        auto* host = engine::SceneObject::Create("host")->AddComponent<Host>();
        // A coroutine lambda keeps its captures in the lambda object, not in the coroutine's
        // frame, so fade has to stay alive until the task has finished.
        auto fade = [&]() -> engine::Task {
            co_await engine::NextFrame{};  // now inside frame 1's task phase
            // The returned pointer is dropped at once, yet the tween plays on to its completion: a
            // caller need not hold it.
            f.To(0, c.duration)->OnComplete([&] { tweenEnd = engine::Time::FrameCount(); });
            co_await engine::WaitSeconds{c.duration};
            waitEnd = engine::Time::FrameCount();
            f.value = 1;
        };
        host->StartTask(fade());
        // The extra frames leave room for the wait to end one frame after the tween, and would
        // show a late write over the 1 that the task sets.
        f.h.StepFrames(static_cast<int>(c.tweenFrame) + 3, c.step);
        EXPECT_EQ(tweenEnd, c.tweenFrame);
        EXPECT_EQ(waitEnd, c.tweenFrame + 1);
        EXPECT_EQ(f.value, 1);
    }
}

TEST(Tweens, AZeroDurationCompletesAtTheNextUpdate) {
    TweenFixture f;
    int completions = 0;
    auto t = f.To(7, 0);
    t->OnComplete([&] { ++completions; });
    // Creating the tween writes nothing, even with no time to play; the value and the completion
    // both wait for the first update.
    EXPECT_EQ(f.value, 0);
    EXPECT_TRUE(t->IsActive());
    f.h.StepFrames(1);
    EXPECT_EQ(f.value, 7);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t->IsActive());
    f.h.StepFrames(3);
    EXPECT_EQ(completions, 1);
}

TEST(Tweens, KillWithCompletionJumpsToTheEndAndFiresWhatIsLeftInOrder) {
    struct Case {
        const char* name;
        double before;  // seconds played before the kill
        std::vector<std::string> calls;
    };
    // A kill during the delay still owes the start, so the callbacks come as a full set. Once the
    // tween has started, the kill adds just a last update and the completion.
    const std::vector<Case> cases = {
        {"before it starts", 0.2, {"t.start", "t.update", "t.complete"}},
        {"half way", 0.7, {"t.start", "t.update", "|", "t.update", "t.complete"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TweenFixture f;
        auto t = f.To(50, 1.0);
        t->SetDelay(0.5);
        f.Record(*t, "t");
        f.h.StepFrames(1, c.before);
        // The bar separates what played from what the kill fired. In the first case nothing has
        // been logged before the kill, so there is nothing to separate.
        if (c.before > 0.5) {
            f.calls.push_back("|");
        }
        t->Kill(true);
        EXPECT_EQ(f.value, 50);
        EXPECT_EQ(f.calls, c.calls);
        EXPECT_TRUE(t->IsComplete());
        f.h.StepFrames(2);
        EXPECT_EQ(f.calls, c.calls);  // nothing more once killed
    }
}

TEST(Tweens, KillWithoutCompletionLeavesTheValueWhereItIs) {
    TweenFixture f;
    auto t = f.To(10, 1.0);
    t->SetEasing(Ease::Linear);
    f.Record(*t, "t");
    f.h.StepFrames(1, 0.5);
    t->Kill();
    f.h.StepFrames(2, 0.5);
    EXPECT_FLOAT_EQ(f.value, 5);
    EXPECT_FALSE(t->IsActive());
    EXPECT_FALSE(t->IsComplete());
    EXPECT_EQ(f.calls, (std::vector<std::string>{"t.start", "t.update"}));
    t->Kill(true);  // a dead tween ignores every call
    EXPECT_FLOAT_EQ(f.value, 5);
}

TEST(Tweens, ADestroyedTargetEndsItsTweenSilently) {
    TweenFixture f;
    auto* box = engine::SceneObject::Create("box");
    auto t = engine::TweenLocalPosition(*box, {10, 0, 0}, 1.0);
    f.Record(*t, "t");
    f.h.StepFrames(1, 0.25);
    engine::SceneObject::Destroy(box);  // lives, and is moved, to the end of the next frame
    // The first of these frames still moves the box, which gives the second update in the log.
    // Together they reach 1.25 s, past the duration, so a missing completion shows that the tween
    // was dropped and did not finish.
    f.h.StepFrames(4, 0.25);
    EXPECT_FALSE(t->IsActive());
    EXPECT_FALSE(t->IsComplete());
    EXPECT_EQ(f.calls, (std::vector<std::string>{"t.start", "t.update", "t.update"}));
    EXPECT_TRUE(f.h.Logs().empty());
}

TEST(Tweens, WithoutSafeModeALostTargetIsReportedAsUnhandled) {
    // Declared before the fixture, so it is destroyed after it and the settings change back once
    // the harness is gone.
    SettingsGuard guard;
    Tweens::Setup({.safeMode = false, .log = engine::TweenLog::ErrorsOnly});
    TweenFixture f;
    auto* box = engine::SceneObject::Create("box");
    auto t = engine::TweenLocalScale(*box, {2, 2, 2}, 1.0);
    f.h.StepFrames(1, 0.25);
    engine::SceneObject::Destroy(box);
    // The box lives through the first frame; in the second the tween finds it gone. That ends the
    // tween and logs a single exception, where safe mode would end it with no log.
    f.h.StepFrames(2, 0.25);
    EXPECT_FALSE(t->IsActive());
    EXPECT_EQ(f.h.LogsOfType(engine::LogType::Exception).size(), 1u);
}

TEST(Tweens, AFailingCallbackEndsOnlyItsOwnTween) {
    TweenFixture f;
    float other = 0;
    auto bad = f.To(1, 1.0);
    // Throws on the first update. Five frames with one logged error show that the tween is ended
    // there and not tried again, while the other reaches its end on the fourth frame.
    bad->OnUpdate([] { throw std::runtime_error("broken update"); });
    auto good = Tweens::Value<float>([&] { return other; }, [&](float v) { other = v; }, 1, 1.0);
    f.h.StepFrames(5, 0.25);
    EXPECT_FALSE(bad->IsActive());
    EXPECT_TRUE(good->IsComplete());
    auto errors = f.h.LogsOfType(engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].condition.find("broken update"), std::string::npos);
}

TEST(Tweens, UnscaledTweensIgnoreATimeScaleOfZero) {
    TweenFixture f;
    float unscaled = 0;
    auto scaled = f.To(1, 0.5);
    auto free =
        Tweens::Value<float>([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1, 0.5);
    // With the time scale at 0, scaled time stands still, so the other tween stays active at its
    // start value.
    free->SetUnscaledTime();
    engine::Time::SetTimeScale(0);
    f.h.StepFrames(30);
    EXPECT_EQ(unscaled, 1);
    EXPECT_TRUE(free->IsComplete());
    EXPECT_EQ(f.value, 0);
    EXPECT_TRUE(scaled->IsActive());
}

// Several tweens on one target all run; each frame the one made last writes last.
TEST(Tweens, TheLastStartedOfSeveralTweensOnOneTargetWins) {
    TweenFixture f;
    auto first = f.To(100, 0.5);
    auto second = f.To(-100, 0.5);
    first->SetEasing(Ease::Linear);
    second->SetEasing(Ease::Linear);
    f.h.StepFrames(1, 0.25);
    // The first started from 0 and wrote 50; the second started from that and wrote last.
    EXPECT_FLOAT_EQ(f.value, -25);
    // Both end in this frame: the first writes its 100, then the second writes -100 over it.
    f.h.StepFrames(1, 0.25);
    EXPECT_EQ(f.value, -100);
    EXPECT_TRUE(first->IsComplete());
    EXPECT_TRUE(second->IsComplete());
}

TEST(Tweens, LoopsRestartOrGoBackAndForth) {
    struct Case {
        const char* name;
        int loops;
        LoopMode mode;
        double at;
        float expected;
        bool complete;
    };
    // With 1 s loops, 1.25 is a quarter into the second: restart gives 2.5 and yoyo, coming back
    // from 10, gives 7.5. A finished restart stays at 10 and does not wrap to 0. Yoyo ends at the
    // start after an even number of loops and at the end after an odd one.
    const std::vector<Case> cases = {
        {"restart, second loop", 3, LoopMode::Restart, 1.25, 2.5f, false},
        {"restart, the end", 3, LoopMode::Restart, 3.0, 10, true},
        {"yoyo, coming back", 2, LoopMode::Yoyo, 1.25, 7.5f, false},
        {"yoyo, back at the start", 2, LoopMode::Yoyo, 2.0, 0, true},
        {"yoyo, three loops end at the end", 3, LoopMode::Yoyo, 3.0, 10, true},
        {"endless restart", -1, LoopMode::Restart, 100.5, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TweenFixture f;
        auto t = f.To(10, 1.0);
        t->SetEasing(Ease::Linear).SetLoops(c.loops, c.mode);
        for (double played = 0; played < c.at - 1e-9; played += 0.25) {
            f.h.StepFrames(1, 0.25);
        }
        EXPECT_NEAR(f.value, c.expected, 1e-3);
        EXPECT_EQ(t->IsComplete(), c.complete);
    }
}

TEST(Tweens, ADelayHoldsTheStartAndTheValue) {
    TweenFixture f;
    f.value = 3;
    auto t = f.To(4, 1.0);
    t->SetDelay(0.5).SetEasing(Ease::Linear);
    f.Record(*t, "t");
    f.h.StepFrames(1, 0.25);
    EXPECT_TRUE(f.calls.empty());
    f.value = 1;  // changed during the delay: the tween starts from here
    // The delay runs out exactly here, so the tween starts with no progress and writes back the 1
    // it has just read.
    f.h.StepFrames(1, 0.25);
    EXPECT_EQ(f.calls, (std::vector<std::string>{"t.start", "t.update"}));
    EXPECT_FLOAT_EQ(f.value, 1);
    // Halfway from 1 to 4: 1 + 3 × 0.5 = 2.5. Starting from the value at creation, 3, would have
    // given 3.5.
    f.h.StepFrames(1, 0.5);
    EXPECT_FLOAT_EQ(f.value, 2.5f);
    EXPECT_EQ(t->TotalDuration(), 1.5);
}

TEST(Tweens, PauseAllHoldsEveryTweenAndPlayAllLetsThemGoOn) {
    TweenFixture f;
    auto t = f.To(1, 1.0);
    t->SetEasing(Ease::Linear);
    f.h.StepFrames(1, 0.25);
    Tweens::PauseAll();
    EXPECT_FALSE(t->IsPlaying());
    // A full second, enough to finish the tween if it still ran. The time spent paused is not
    // caught up afterwards: the next quarter second leads to 0.5.
    f.h.StepFrames(4, 0.25);
    EXPECT_FLOAT_EQ(f.value, 0.25f);
    Tweens::PlayAll();
    f.h.StepFrames(1, 0.25);
    EXPECT_FLOAT_EQ(f.value, 0.5f);
}

TEST(Tweens, WholeNumberTweensCountInWholeStepsWithoutLosingLargeValues) {
    TweenFixture f;
    std::int64_t shown = 0;
    // Far above 2^24, up to which a float holds each whole number, so counting through a float
    // would lose the last digits.
    const std::int64_t target = 1'000'000'000'007;
    auto t = Tweens::Value<std::int64_t>([&] { return shown; }, [&](std::int64_t v) { shown = v; },
                                         target, 1.0);
    t->SetEasing(Ease::Linear);
    f.h.StepFrames(1, 0.5);
    EXPECT_EQ(shown, 500'000'000'004);  // 500 000 000 003.5 rounds up
    f.h.StepFrames(1, 0.5);
    EXPECT_EQ(shown, target);
}

TEST(Tweens, ShortcutsDriveTheirProperties) {
    engine::testing::Harness h;
    auto* box = engine::SceneObject::Create("box");
    box->GetTransform().SetLocalPosition({1, 2, 3});
    // Moves x alone, from 1 to 3 at half time, and leaves y and z at 2 and 3. The scale starts
    // from the default of 1 and reaches 2.
    engine::TweenLocalX(*box, 5, 1.0)->SetEasing(Ease::Linear);
    engine::TweenLocalScale(*box, {3, 3, 3}, 1.0)->SetEasing(Ease::Linear);
    h.StepFrames(1, 0.5);
    EXPECT_EQ(box->GetTransform().LocalPosition(), (engine::Vec3{3, 2, 3}));
    EXPECT_EQ(box->GetTransform().LocalScale(), (engine::Vec3{2, 2, 2}));
}

TEST(Tweens, MisuseIsRefusedWithAClearError) {
    TweenFixture f;
    EXPECT_THROW(f.To(1, -1), std::invalid_argument);
    auto t = f.To(1, 1);
    // Zero loops is refused, while -1 is accepted elsewhere as endless.
    EXPECT_THROW(t->SetLoops(0), std::invalid_argument);
    EXPECT_THROW(t->SetDelay(-0.5), std::invalid_argument);
    f.h.StepFrames(1);
    EXPECT_THROW(t->SetDelay(1), std::logic_error);  // it has started
    auto s = Tweens::NewSequence();
    EXPECT_THROW(s->Append(t), std::logic_error);  // it has moved
    auto fresh = f.To(2, 1);
    // From here the sequence drives the tween, so it can be neither killed by itself nor added to
    // a second sequence.
    s->Append(fresh);
    EXPECT_THROW(fresh->Kill(), std::logic_error);  // ended through its sequence
    EXPECT_THROW(Tweens::NewSequence()->Append(fresh), std::logic_error);
}

// A skip wired to the tween's own progress: completing from inside a callback still ends
// with the completion, once.
TEST(Tweens, KillWithCompletionFromItsOwnUpdateStillCompletes) {
    TweenFixture f;
    auto t = f.To(10, 1.0);
    f.Record(*t, "t");
    // Replaces the update logging from Record. The kill fires a last update, which calls this
    // function again from inside itself; that inner kill must do nothing, or it would recurse
    // without end. Hence two updates and one completion in the log.
    t->OnUpdate([&f, t = t.get()] {
        f.calls.push_back("t.update");
        t->Kill(true);
    });
    f.h.StepFrames(1, 0.25);
    EXPECT_EQ(f.value, 10);
    EXPECT_TRUE(t->IsComplete());
    EXPECT_EQ(f.calls, (std::vector<std::string>{"t.start", "t.update", "t.update", "t.complete"}));
}
