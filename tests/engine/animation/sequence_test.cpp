/*
 * Lays tweens, gaps and callbacks out on sequences, plays them with frames of a chosen length, and
 * checks the float they write and the order of the callbacks they log. A test finishes its layout
 * before the first StepFrames, because a sequence that has moved refuses further changes. Many
 * frames are long enough to cross several children at once, so the expected logs pin the order
 * inside a frame as well as between frames. Some tests also end a sequence early, from outside or
 * from one of its own callbacks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/tween_shortcuts.h"
#include "engine/animation/tweens.h"
#include "engine/testing/harness.h"

using engine::Ease;
using engine::LoopMode;
using engine::SequencePtr;
using engine::Tweens;

namespace {

// Children drive the one value, so a child starts from whatever the one before it left there. The
// getters, setters and callbacks capture this, so a fixture must stay at one address while its
// tweens can still run.
struct SequenceFixture {
    engine::testing::Harness h;
    float value = 0;
    std::vector<std::string> calls;

    // Linear easing replaces the default out-quad, so an expected value is a plain fraction of the
    // way: from 0 to 10 at half time gives 5. The end is an absolute target, while the start is
    // read through the getter when the tween first plays, not here.
    engine::TweenPtr To(float end, double duration) {
        auto t = Tweens::Value<float>([this] { return value; }, [this](float v) { value = v; }, end,
                                      duration);
        t->SetEasing(Ease::Linear);
        return t;
    }
    // Updates are left out of the log, so what a test expects does not depend on how many frames a
    // child takes. Setting OnComplete again on the result replaces the logging set here.
    engine::TweenPtr Recorded(const std::string& name, float end, double duration) {
        engine::TweenPtr t = To(end, duration);
        t->OnStart([this, name] { calls.push_back(name + ".start"); }).OnComplete([this, name] {
            calls.push_back(name + ".complete");
        });
        return t;
    }
    std::function<void()> Mark(const std::string& name) {
        return [this, name] { calls.push_back(name); };
    }
};

}  // namespace

// Checks each layout twice: by the length it reports, and by the number of 0.1 s frames it needs
// to finish.
TEST(Sequences, TotalDurationFollowsTheLayout) {
    struct Case {
        const char* name;
        std::function<void(SequenceFixture&, engine::Sequence&)> build;
        double total;
    };
    // Append places a child at the end and Join beside the last one, so lengths 1 and 2 give 3
    // when appended but max(1, 2) = 2 when joined. Insert takes a time on the timeline: a 1 s
    // child put at 3 ends at 4, with a gap after the first child.
    const std::vector<Case> cases = {
        {"two appended",
         [](SequenceFixture& f, auto& s) { s.Append(f.To(1, 1)).Append(f.To(2, 2)); }, 3},
        {"joined to the last",
         [](SequenceFixture& f, auto& s) { s.Append(f.To(1, 1)).Join(f.To(2, 2)); }, 2},
        {"with an interval",
         [](SequenceFixture& f, auto& s) {
             s.Append(f.To(1, 1)).AppendInterval(0.5).Append(f.To(2, 1));
         },
         2.5},
        {"inserted late",
         [](SequenceFixture& f, auto& s) { s.Append(f.To(1, 1)).Insert(3, f.To(2, 1)); }, 4},
        {"a child's delay and loops count",
         [](SequenceFixture& f, auto& s) {
             // The delay counts once and the duration once per loop: 0.5 + 3 × 1 = 3.5.
             auto t = f.To(1, 1);
             t->SetDelay(0.5).SetLoops(3);
             s.Append(t);
         },
         3.5},
        {"a nested sequence",
         [](SequenceFixture& f, auto& s) {
             // The inner sequence counts with its trailing interval, 1 + 1 = 2, and the outer
             // interval brings the total to 3.
             SequencePtr inner = Tweens::NewSequence();
             inner->Append(f.To(1, 1)).AppendInterval(1);
             s.Append(inner).AppendInterval(1);
         },
         3},
        {"callbacks only", [](SequenceFixture& f, auto& s) { s.AppendCallback(f.Mark("cb")); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SequenceFixture f;
        SequencePtr s = Tweens::NewSequence();
        c.build(f, *s);
        EXPECT_DOUBLE_EQ(s->TotalDuration(), c.total);
        int frames = 0;
        // The cap keeps a sequence that never ends from hanging the test; the frame count checked
        // below would then fail instead.
        while (s->IsActive() && frames < 1000) {
            f.h.StepFrames(1, 0.1);
            ++frames;
        }
        // It ends on the frame its total is reached (at least one update for no length).
        EXPECT_EQ(frames, std::max(1, static_cast<int>(std::lround(c.total / 0.1))));
        EXPECT_TRUE(s->IsComplete());
    }
}

TEST(Sequences, ChildrenAndCallbacksRunInTimeOrder) {
    SequenceFixture f;
    SequencePtr s = Tweens::NewSequence();
    // On the timeline a runs from 0 to 1, cb sits at 1, the gap lasts until 1.5, and b runs from
    // 1.5 to 2.5, bringing the value from 10 back to 0.
    s->Append(f.Recorded("a", 10, 1))
        .AppendCallback(f.Mark("cb"))
        .AppendInterval(0.5)
        .Append(f.Recorded("b", 0, 1));
    s->OnComplete(f.Mark("seq.complete"));
    f.h.StepFrames(1, 0.5);
    EXPECT_FLOAT_EQ(f.value, 5);
    f.h.StepFrames(1, 0.75);  // to 1.25: a ends, the callback fires, the interval runs
    EXPECT_FLOAT_EQ(f.value, 10);
    f.h.StepFrames(1, 1.0);  // to 2.25: b is three quarters through
    EXPECT_FLOAT_EQ(f.value, 2.5f);
    // To 3.25, past the end at 2.5: the child's completion and the sequence's fall in the same
    // frame, the child's first.
    f.h.StepFrames(1, 1.0);
    EXPECT_EQ(f.calls, (std::vector<std::string>{"a.start", "a.complete", "cb", "b.start",
                                                 "b.complete", "seq.complete"}));
}

// The skip of a growth display: a running sequence of two steps killed with completion runs
// every callback left, in the order playing on would have.
TEST(Sequences, KillWithCompletionFiresTheRestInOrder) {
    SequenceFixture f;
    SequencePtr s = Tweens::NewSequence();
    for (const char* step : {"one", "two"}) {
        // The first letter picks the target: 60 for "one", 100 for "two". With the gaps, "one"
        // plays from 0 to 1.5 and "two" from 3 to 4.5.
        s->Append(f.Recorded(step, step[0] == 'o' ? 60 : 100, 1.5)).AppendInterval(1.5);
    }
    s->OnComplete(f.Mark("seq.complete"));
    f.h.StepFrames(1, 0.5);
    // A marker in the log, to tell what fired while playing from what the kill fires. The checks
    // follow with no frame between, so the kill has to do its work before it returns.
    f.calls.push_back("skip");
    s->Kill(true);
    EXPECT_EQ(f.value, 100);
    EXPECT_EQ(f.calls, (std::vector<std::string>{"one.start", "skip", "one.complete", "two.start",
                                                 "two.complete", "seq.complete"}));
    EXPECT_TRUE(s->IsComplete());
    // Five more seconds would carry a sequence still running past both callbacks of "two", so an
    // unchanged log shows that nothing fires again.
    f.h.StepFrames(10, 0.5);
    EXPECT_EQ(f.calls.size(), 6u);
}

TEST(Sequences, AFrameThatJumpsOverChildrenStillRunsEachOnce) {
    SequenceFixture f;
    SequencePtr s = Tweens::NewSequence();
    // The whole timeline is 0.4 s long and the single 5 s frame below covers it, yet b must still
    // start from the 1 that a ends on and finish at 2.
    s->Append(f.Recorded("a", 1, 0.2)).AppendCallback(f.Mark("cb")).Append(f.Recorded("b", 2, 0.2));
    f.h.StepFrames(1, 5.0);
    EXPECT_EQ(f.value, 2);
    EXPECT_EQ(f.calls,
              (std::vector<std::string>{"a.start", "a.complete", "cb", "b.start", "b.complete"}));
}

// A title that scrolls: wait 3 s, move left over 2 s, wait 3 s, and again for ever, each pass
// starting from the first position.
TEST(Sequences, RestartLoopsBeginEachPassFromTheStartValues) {
    engine::testing::Harness h;
    auto* title = engine::SceneObject::Create("title");
    auto move = engine::TweenLocalX(*title, -100, 2);
    move->SetEasing(Ease::Linear);
    SequencePtr s = Tweens::NewSequence();
    // One pass lasts 3 + 2 + 3 = 8 s.
    s->AppendInterval(3).Append(move).AppendInterval(3);
    s->SetLoops(-1);
    struct Point {
        double at;
        float x;
    };
    // The time within a pass is the remainder by 8: 12 falls at 4, halfway through the move, so x
    // is -50. At 8.5 and 16.5 a new pass is still in its first wait, so x has to return to 0 when
    // the pass begins, before the move plays again.
    const Point points[] = {{2, 0},   {4, -50},  {5, -100}, {7.5, -100},
                            {8.5, 0}, {12, -50}, {16.5, 0}};
    double played = 0;
    for (const Point& p : points) {
        // Steps of 0.25 add up exactly in binary, and the points are multiples of it, so the loop
        // stops right on each one.
        while (played < p.at - 1e-9) {
            h.StepFrames(1, 0.25);
            played += 0.25;
        }
        EXPECT_NEAR(title->GetTransform().LocalPosition().x, p.x, 1e-3) << "at " << p.at;
    }
    EXPECT_TRUE(s->IsActive());
}

TEST(Sequences, YoyoLoopsPlayTheTimelineBackwards) {
    SequenceFixture f;
    SequencePtr s = Tweens::NewSequence();
    // One pass is 2 s long with the callback in the middle, so two passes take 4 s. At 2.5 the way
    // back stands at 1.5 on the timeline, and at 3.5 it stands at 0.5.
    s->Append(f.To(10, 1)).AppendCallback(f.Mark("end")).Append(f.To(20, 1));
    s->SetLoops(2, LoopMode::Yoyo);
    f.h.StepFrames(1, 1.5);
    EXPECT_FLOAT_EQ(f.value, 15);
    f.h.StepFrames(1, 1.0);  // 0.5 s into the way back
    EXPECT_FLOAT_EQ(f.value, 15);
    f.h.StepFrames(1, 1.0);  // 1.5 s back: the first child unwinds
    EXPECT_FLOAT_EQ(f.value, 5);
    f.h.StepFrames(1, 1.0);
    EXPECT_EQ(f.value, 0);
    EXPECT_TRUE(s->IsComplete());
    // The callback fired going out and again coming back.
    EXPECT_EQ(f.calls, (std::vector<std::string>{"end", "end"}));
}

TEST(Sequences, ChildrenStartingTogetherLetTheLastAddedWin) {
    SequenceFixture f;
    SequencePtr s = Tweens::NewSequence();
    // The second child goes halfway from 50 to -100: 50 - 150 × 0.5 = -25. Had both read their
    // start before either wrote, the result would be -50.
    s->Append(f.To(100, 1)).Join(f.To(-100, 1));
    f.h.StepFrames(1, 0.5);
    // The first wrote 50; the second started from that and wrote last.
    EXPECT_FLOAT_EQ(f.value, -25);
}

TEST(Sequences, ADestroyedTargetEndsTheWholeSequenceSilently) {
    SequenceFixture f;
    auto* box = engine::SceneObject::Create("box");
    SequencePtr s = Tweens::NewSequence();
    s->Append(engine::TweenLocalX(*box, 5, 2)).AppendCallback(f.Mark("after"));
    f.h.StepFrames(1, 0.5);
    engine::SceneObject::Destroy(box);  // gone at the end of the next frame
    // This brings the time to 2.5 s, past the callback's place at 2, so the empty log shows that
    // the sequence was dropped and not played on without its target.
    f.h.StepFrames(4, 0.5);
    EXPECT_FALSE(s->IsActive());
    EXPECT_TRUE(f.calls.empty());
    EXPECT_TRUE(f.h.Logs().empty());
}

TEST(Sequences, ASequenceThatHasMovedCanNoLongerChange) {
    SequenceFixture f;
    SequencePtr s = Tweens::NewSequence();
    s->Append(f.To(1, 1));
    // One frame of the default length is enough to lock the layout, although the child is still
    // far from its end.
    f.h.StepFrames(1);
    EXPECT_THROW(s->Append(f.To(2, 1)), std::logic_error);
    EXPECT_THROW(s->AppendInterval(1), std::logic_error);
    // std::invalid_argument derives from std::logic_error, so this check is the stricter one: a
    // plain logic_error would not pass it.
    EXPECT_THROW(Tweens::NewSequence()->AppendInterval(-1), std::invalid_argument);
    SequencePtr self = Tweens::NewSequence();
    EXPECT_THROW(self->Append(self), std::logic_error);
    // An endless child has no finite length, so a sequence cannot give it a place.
    auto endless = f.To(1, 1);
    endless->SetLoops(-1);
    EXPECT_THROW(Tweens::NewSequence()->Append(endless), std::logic_error);
}

TEST(Sequences, ACallbackThatCompletesItsSequenceRunsOnce) {
    SequenceFixture f;
    SequencePtr s = Tweens::NewSequence();
    s->Append(f.Recorded("a", 10, 1));
    // The raw pointer keeps the sequence from holding a reference to itself through its own
    // callback.
    s->AppendCallback([&f, seq = s.get()] {
        f.calls.push_back("cb");
        seq->Kill(true);
    });
    s->Append(f.Recorded("b", 20, 1));
    s->OnComplete(f.Mark("seq.complete"));
    // The frame reaches 1.5, but the callback at 1 completes the sequence from inside it. The
    // interrupted frame must not then go on to play b to its middle, which would leave 15 and log
    // more calls.
    f.h.StepFrames(1, 1.5);
    EXPECT_EQ(f.value, 20);
    EXPECT_TRUE(s->IsComplete());
    EXPECT_EQ(f.calls, (std::vector<std::string>{"a.start", "a.complete", "cb", "b.start",
                                                 "b.complete", "seq.complete"}));
}

// A frame that runs through a callback and then a child whose completion skips the rest.
TEST(Sequences, ACompletingKillFromAChildRunsEachLaterCallbackOnce) {
    SequenceFixture f;
    SequencePtr s = Tweens::NewSequence();
    auto b = f.Recorded("b", 20, 1);
    // Replaces the completion logging from Recorded, so this function has to write "b.complete"
    // itself, and does so before the kill to keep the log in order.
    b->OnComplete([&f, seq = s.get()] {
        f.calls.push_back("b.complete");
        seq->Kill(true);
    });
    s->Append(f.Recorded("a", 10, 1))
        .AppendCallback(f.Mark("cb1"))
        .Append(b)
        .AppendCallback(f.Mark("cb2"))
        .Append(f.Recorded("c", 30, 1));
    f.h.StepFrames(1, 0.5);
    // From 0.5 to 2.25: a ends and cb1 fires at 1, b plays whole and ends at 2. Its completion
    // then runs cb2 and c through the kill, and the rest of the frame must not run them again.
    f.h.StepFrames(1, 1.75);
    EXPECT_EQ(f.value, 30);
    EXPECT_TRUE(s->IsComplete());
    EXPECT_EQ(f.calls, (std::vector<std::string>{"a.start", "a.complete", "cb1", "b.start",
                                                 "b.complete", "cb2", "c.start", "c.complete"}));
}

TEST(Sequences, YoyoLoopsRunACallbackAtTheStartOnceAtEachTurn) {
    SequenceFixture f;
    SequencePtr s = Tweens::NewSequence();
    s->AppendCallback(f.Mark("start")).Append(f.To(10, 1));
    // Three passes of 1 s, which the twelve frames below cover exactly. The turn at 2 s is both
    // the end of the second pass and the start of the third, yet the callback at 0 may fire there
    // just once.
    s->SetLoops(3, LoopMode::Yoyo);
    f.h.StepFrames(12, 0.25);
    EXPECT_TRUE(s->IsComplete());
    EXPECT_EQ(f.value, 10);
    // Out, then back to the start (the turn), then out again.
    EXPECT_EQ(f.calls, (std::vector<std::string>{"start", "start"}));
}
