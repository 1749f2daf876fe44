/*
 * Plays clips by name through a ClipPlayer and checks its clock, the pose it writes and the events
 * it sends. The fixture adds three clips to a root object with a child "Arm" and records each
 * event it hears in one list, in the order they come. A test starts a clip with Play and steps the
 * harness: stepped frames move the time and write the pose, while SetTime and Stop change the time
 * at once. The later tests cover default clips, lost objects, missing receivers and handlers that
 * switch clips.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animation_event_receiver.h"
#include "engine/animation/animation_library.h"
#include "engine/animation/clip_player.h"
#include "engine/testing/harness.h"

using engine::ClipPlayer;
using engine::ClipPtr;
using engine::SceneObject;

namespace {

// Clips of one second: "Move" runs x from 0 to 10 on the child "Arm"; "Spin" loops; "Marks"
// carries events at 0, 0.25, 0.5 and at its end.
constexpr const char* kClips = R"(
clip Move
  length 1
  track Arm position
    key 0 0 0 0
    key 1 10 0 0

clip Spin
  length 1
  loop
  track . rotation
    key 0 0 0 0
    key 1 0 0 360
  event 0 Turn 0
  event 0.5 Turn 1

clip Marks
  length 1
  event 0 Mark 0
  event 0.25 Mark 1
  event 0.5 Mark 2
  event 1 Mark 3
)";

// The child has to be called "Arm", as the track of "Move" finds its target by that name. The
// handlers capture this, so a fixture must stay where it was built and not be copied or moved.
struct ClipFixture {
    engine::testing::Harness h;
    engine::AnimationLibrary clips = engine::AnimationLibrary::Parse(kClips, "test");
    SceneObject* root = SceneObject::Create("root");
    SceneObject* arm = SceneObject::Create("Arm", root);
    ClipPlayer* player = root->AddComponent<ClipPlayer>();
    std::vector<int> marks;

    ClipFixture() {
        for (const char* name : {"Move", "Spin", "Marks"}) {
            player->AddClip(name, clips.ClipNamed(name));
        }
        auto* receiver = root->AddComponent<engine::AnimationEventReceiver>();
        receiver->On("Mark", [this](int n) { marks.push_back(n); });
        // The added 100 keeps the two events apart in the shared list: Mark gives 0 to 3, Turn
        // gives 100 and 101.
        receiver->On("Turn", [this](int n) { marks.push_back(100 + n); });
    }
    float ArmX() const { return arm->GetTransform().LocalPosition().x; }
};

}  // namespace

TEST(ClipPlayer, IsPlayingFromTheFrameOfPlayUntilAOneShotClipEnds) {
    ClipFixture f;
    f.player->Play("Move");
    EXPECT_TRUE(f.player->IsPlaying());  // before any frame has run
    EXPECT_EQ(f.player->Length(), 1);
    struct Step {
        double time;
        float x;
        bool playing;
    };
    // The frame that reaches the end still writes the last pose, x = 10, though the player no
    // longer counts as playing. A further frame moves neither the time nor the arm.
    const Step steps[] = {
        {0.25, 2.5f, true}, {0.5, 5, true}, {0.75, 7.5f, true}, {1.0, 10, false}, {1.0, 10, false}};
    for (const Step& s : steps) {
        f.h.StepFrames(1, 0.25);
        EXPECT_DOUBLE_EQ(f.player->Time(), s.time);
        EXPECT_FLOAT_EQ(f.ArmX(), s.x);
        EXPECT_EQ(f.player->IsPlaying(), s.playing);
    }
}

TEST(ClipPlayer, AClipOfOneSecondEndsOnTheSixtiethFrame) {
    ClipFixture f;
    f.player->Play("Move");
    // Without a step given, a frame lasts a sixtieth of a second. Sixty such steps added up in
    // floating point need not make exactly 1, and the clip must still end on this frame and not
    // one later.
    f.h.StepFrames(59);
    EXPECT_TRUE(f.player->IsPlaying());
    f.h.StepFrames(1);
    EXPECT_FALSE(f.player->IsPlaying());
}

TEST(ClipPlayer, ALoopingClipPlaysOnAndWraps) {
    ClipFixture f;
    f.player->Play("Spin");
    f.h.StepFrames(5, 0.25);
    EXPECT_TRUE(f.player->IsPlaying());
    // 1.25 seconds wrap to 0.25, since Time counts within the pass and not from the start of play.
    // A quarter of 360 degrees is 90.
    EXPECT_DOUBLE_EQ(f.player->Time(), 0.25);
    EXPECT_NEAR(f.root->GetTransform().LocalEulerAngles().z, 90, 1e-3);
}

TEST(ClipPlayer, SetTimeJumpsAndToTheEndStopsAOneShotClip) {
    ClipFixture f;
    f.player->Play("Move");
    f.h.StepFrames(1, 0.25);
    f.player->SetTime(0.75);
    // A frame of no length writes the pose of the new time without moving on from it.
    f.h.StepFrames(1, 0.0);
    EXPECT_FLOAT_EQ(f.ArmX(), 7.5f);
    f.player->SetTime(f.player->Length());  // a skip
    // The clip ends within the SetTime call, but the arm gets its last pose only in the next
    // frame.
    EXPECT_FALSE(f.player->IsPlaying());
    f.h.StepFrames(1);
    EXPECT_FLOAT_EQ(f.ArmX(), 10);
    f.player->SetTime(-3);  // clamped
    EXPECT_EQ(f.player->Time(), 0);
    // Moving the time back before the end makes a finished one-shot clip play again without a call
    // to Play.
    EXPECT_TRUE(f.player->IsPlaying());
}

TEST(ClipPlayer, EventsFireOncePerPassAlsoWhenAFrameJumpsOverThem) {
    struct Case {
        const char* name;
        const char* clip;
        double step;
        int frames;
        std::vector<int> marks;
    };
    // A frame fires the events it passes in time order, including one it lands on exactly. The
    // last case goes from 0 to 2.5 in one step and meets Turn at 0, 0.5, 1, 1.5, 2 and 2.5, six in
    // all. A one-shot clip fires its end event once, and the frames after that add nothing.
    const std::vector<Case> cases = {
        {"small steps", "Marks", 0.1, 15, {0, 1, 2, 3}},
        {"one frame over three", "Marks", 0.6, 1, {0, 1, 2}},
        {"one frame over all, then on", "Marks", 5.0, 3, {0, 1, 2, 3}},
        {"a loop, step by step", "Spin", 0.25, 6, {100, 101, 100, 101}},
        {"a loop, two and a half passes at once", "Spin", 2.5, 1, {100, 101, 100, 101, 100, 101}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClipFixture f;
        f.player->Play(c.clip);
        f.h.StepFrames(c.frames, c.step);
        EXPECT_EQ(f.marks, c.marks);
    }
}

TEST(ClipPlayer, PlayingAgainStartsANewPassWithItsEvents) {
    ClipFixture f;
    f.player->Play("Marks");
    f.h.StepFrames(1, 0.3);
    // Play on the clip already running goes back to 0, so the second 0.3 seconds pass the events
    // at 0 and 0.25 again. Had the time run on to 0.6, the list would end with 2.
    f.player->Play("Marks");
    f.h.StepFrames(1, 0.3);
    EXPECT_EQ(f.marks, (std::vector<int>{0, 1, 0, 1}));
}

TEST(ClipPlayer, AnUnknownNameThrowsAndTheClipPlaysOn) {
    ClipFixture f;
    f.player->Play("Move");
    f.h.StepFrames(1, 0.25);
    try {
        f.player->Play("Jump");
        FAIL() << "no error";
    } catch (const engine::ClipNotFoundError& e) {
        EXPECT_NE(std::string(e.what()).find("[Jump]"), std::string::npos);
    }
    // The failed call changed neither the clip nor its time: two steps of 0.25 bring x halfway, to
    // 5.
    f.h.StepFrames(1, 0.25);
    EXPECT_FLOAT_EQ(f.ArmX(), 5);
    EXPECT_THROW(f.player->Play("Default"), engine::ClipNotFoundError);  // none set
}

TEST(ClipPlayer, DefaultNamesTheDefaultClipAndTheFirstClipOfANameWins) {
    ClipFixture f;
    f.player->AddClip("Default", f.clips.ClipNamed("Spin"));
    // Adding a name that is taken neither throws nor replaces the first clip.
    f.player->AddClip("Move", f.clips.ClipNamed("Marks"));  // a second "Move" is never played
    f.player->Play("Default");
    EXPECT_EQ(f.player->CurrentClip(), f.clips.ClipNamed("Spin"));
    f.player->Play("Move");
    EXPECT_EQ(f.player->CurrentClip(), f.clips.ClipNamed("Move"));
    // Clearing drops the named clips but keeps the default one.
    f.player->ClearClips();
    EXPECT_FALSE(f.player->HasClip("Move"));
    EXPECT_TRUE(f.player->HasClip("Default"));
}

TEST(ClipPlayer, TheDefaultClipPlaysOnCreationOrShowsItsFirstFramePaused) {
    for (bool autoPlay : {true, false}) {
        SCOPED_TRACE(autoPlay);
        engine::testing::Harness h;
        auto clips = engine::AnimationLibrary::Parse(kClips, "test");
        SceneObject* root = SceneObject::Create("root");
        // Activation is what starts the default clip or shows its first frame, so the clip and the
        // auto-play flag have to be set before the object is made active.
        root->SetActive(false);  // built inactive, as templates are
        SceneObject* arm = SceneObject::Create("Arm", root);
        // The start at -5 shows that the paused player does write: x = 0 can only come from the
        // clip's first key.
        arm->GetTransform().SetLocalPosition({-5, 0, 0});
        auto* player = root->AddComponent<ClipPlayer>();
        player->AddClip("Default", clips.ClipNamed("Move"));
        player->SetAutoPlay(autoPlay);
        root->SetActive(true);
        EXPECT_EQ(player->IsPlaying(), autoPlay);
        h.StepFrames(1, 0.5);
        EXPECT_FLOAT_EQ(arm->GetTransform().LocalPosition().x, autoPlay ? 5 : 0);
        EXPECT_EQ(player->Time(), autoPlay ? 0.5 : 0);
    }
}

TEST(ClipPlayer, PauseDisableAndStopEachHoldThePose) {
    ClipFixture f;
    f.player->Play("Move");
    f.h.StepFrames(1, 0.25);
    f.player->Pause();
    EXPECT_FALSE(f.player->IsPlaying());
    f.h.StepFrames(2, 0.25);
    EXPECT_FLOAT_EQ(f.ArmX(), 2.5f);

    // Play after Pause starts from 0 again. The two enabled frames then make 0.5; carrying on from
    // the pause would give 0.75.
    f.player->Play("Move");
    f.h.StepFrames(1, 0.25);
    f.player->SetEnabled(false);
    f.h.StepFrames(2, 0.25);
    f.player->SetEnabled(true);
    f.h.StepFrames(1, 0.25);
    EXPECT_DOUBLE_EQ(f.player->Time(), 0.5);

    f.player->Stop();
    EXPECT_FALSE(f.player->IsPlaying());
    EXPECT_EQ(f.player->Time(), 0);
    // No key of the clip gives 42, so any write by the stopped player would show.
    f.arm->GetTransform().SetLocalPosition({42, 0, 0});
    f.h.StepFrames(1);
    EXPECT_FLOAT_EQ(f.ArmX(), 42);  // a stopped player writes nothing
}

TEST(ClipPlayer, MissingOrDestroyedPartsAreSkipped) {
    ClipFixture f;
    SceneObject::Destroy(f.arm);
    // A frame runs between Destroy and Play, so that the arm is gone when the clip looks for it.
    f.h.StepFrames(1);
    f.player->Play("Move");  // "Arm" is gone: its track binds to nothing
    f.h.StepFrames(4, 0.25);
    // The clip keeps its length without its target and ends after one second as usual.
    EXPECT_FALSE(f.player->IsPlaying());
    EXPECT_TRUE(f.h.LogsOfType(engine::LogType::Exception).empty());
}

TEST(ClipPlayer, AnEventWithNoReceiverIsLoggedWithItsClip) {
    engine::testing::Harness h;
    auto clips = engine::AnimationLibrary::Parse(kClips, "test");
    auto* player = SceneObject::Create("lonely")->AddComponent<ClipPlayer>();
    // A clip can be passed directly, without adding it under a name first.
    player->Play(clips.ClipNamed("Marks"));
    // 0.1 seconds pass only the event at 0, hence exactly one error.
    h.StepFrames(1, 0.1);
    auto errors = h.LogsOfType(engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].condition.find("'Mark' of clip 'Marks'"), std::string::npos);
}

TEST(ClipPlayer, AHandlerThatPlaysAnotherClipEndsTheEventsOfTheOldOne) {
    ClipFixture f;
    auto* receiver = f.root->GetComponent<engine::AnimationEventReceiver>();
    // This handler joins the fixture's own for "Mark" and does not replace it: the list below is
    // still filled.
    receiver->On("Mark", [&f](int n) {
        if (n == 1) {
            f.player->Play("Move");
        }
    });
    f.player->Play("Marks");
    // The step passes 0, 0.25 and 0.5, but the handler switches clips at 0.25.
    f.h.StepFrames(1, 0.6);
    EXPECT_EQ(f.marks, (std::vector<int>{0, 1}));  // 2 belonged to the replaced clip
    EXPECT_EQ(f.player->CurrentClip()->Name(), "Move");
}

// Authored data gone wrong (a loop of a microsecond) must not hang the frame.
TEST(ClipPlayer, AStepOverCountlessLoopsEndsWithBoundedEvents) {
    engine::testing::Harness h;
    auto clips = engine::AnimationLibrary::Parse(R"(
clip Blur
  length 0.000001
  loop
  event 0 Tick
)",
                                                 "test");
    SceneObject* root = SceneObject::Create("root");
    int ticks = 0;
    root->AddComponent<engine::AnimationEventReceiver>()->On("Tick", [&](int) { ++ticks; });
    auto* player = root->AddComponent<ClipPlayer>();
    player->Play(clips.ClipNamed("Blur"));
    h.StepFrames(1, 100.0);  // a hundred million passes
    EXPECT_GT(ticks, 0);
    // The events of one frame are capped far below the number of passes, which keeps the frame
    // short.
    EXPECT_LE(ticks, 10001);
    EXPECT_TRUE(player->IsPlaying());
    // The time still wraps to within one pass, however many were skipped.
    EXPECT_LT(player->Time(), 0.000001);
}
