/*
 * Parses a small timeline from text, plays it on a matching tree of scene objects, and checks what
 * its tracks do to them at chosen times. The player sits on the root, finds the tracks' targets by
 * path and moves on with the harness's frames. Activation tracks are seen through ActiveSelf and
 * the hook counters, the clip track through the scale of an object, and the state track through an
 * animator's current state. Tests also cover looping, pausing, stopping, rebinding and jumping in
 * time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/animation_library.h"
#include "engine/animation/animator.h"
#include "engine/animation/timeline_player.h"
#include "engine/testing/harness.h"

using engine::SceneObject;
using engine::TimelinePlayer;
using engine::TimelineState;
using engine::TimelineWrap;

namespace {

// The numbers after an activation's path are its start and end, so Sky is on from 0 to 2 and Stars
// from 0.5 to 2. Grow starts at 1 and lasts 1 s, ending at 2 as well. Jump is entered at 1.5 and
// its clip is 1 s long, but that does not stretch the timeline to 2.5.
constexpr const char* kTimelineText = R"(
clip Grow
  length 1
  track . scale
    key 0 1 1 1
    key 1 3 3 3

clip Idle
  track . position
    key 0 0 0 0

clip Jump
  length 1
  track . position
    key 0 0 0 0
    key 1 0 5 0

controller Hopper
  layer Base
    state Idle Idle
    state Jump Jump

timeline Show
  activation Sky Panel/Sky 0 2
  activation Stars Panel/Stars 0.5 2
  play Glow Panel/Glow Grow 1
  state Hop Panel/Fubo Jump 1.5
)";

// Counts the activation hooks of its object.
class Hooks : public engine::Component {
public:
    int enables = 0;
    int disables = 0;

protected:
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

// Members are initialised in the order they are declared, so the harness comes before the objects,
// and a parent before its children. The object names have to match the paths in the text, which
// start below the root.
struct TimelineFixture {
    engine::testing::Harness h;
    engine::AnimationLibrary library = engine::AnimationLibrary::Parse(kTimelineText, "test");
    SceneObject* root = SceneObject::Create("popup");
    SceneObject* panel = SceneObject::Create("Panel", root);
    SceneObject* sky = SceneObject::Create("Sky", panel);
    SceneObject* stars = SceneObject::Create("Stars", panel);
    SceneObject* glow = SceneObject::Create("Glow", panel);
    SceneObject* fubo = SceneObject::Create("Fubo", panel);
    TimelinePlayer* player = root->AddComponent<TimelinePlayer>();
    engine::Animator* hopper = fubo->AddComponent<engine::Animator>();
    Hooks* starHooks = stars->AddComponent<Hooks>();
    Hooks* skyHooks = sky->AddComponent<Hooks>();
    int stopped = 0;

    TimelineFixture() {
        // The state track needs an animator with a controller that has a Jump state; until the
        // track fires, the animator stays in Idle.
        hopper->SetController(library.ControllerNamed("Hopper"));
        player->SetTimeline(library.TimelineNamed("Show"));
        player->AddStoppedListener([this] { ++stopped; });
    }
};

}  // namespace

TEST(TimelinePlayer, PlaysOnceThroughItsTracksAndStops) {
    TimelineFixture f;
    EXPECT_DOUBLE_EQ(f.player->Duration(), 2);  // the last track ends at 2
    f.player->Play();
    EXPECT_TRUE(f.player->IsPlaying());
    struct Step {
        double delta;
        bool stars;
        float glowScale;
        const char* hop;
    };
    // The deltas add up to the times 0.25, 0.75, 1.25, 1.75 and 2. Grow goes from 1 to 3 in a
    // second, so at 1.25 the scale is 1 + 2 × 0.25 = 1.5, and at 1.75 it is 2.5.
    const Step steps[] = {
        {0.25, false, 1, "Idle"},  {0.5, true, 1, "Idle"},  {0.5, true, 1.5f, "Idle"},
        {0.5, true, 2.5f, "Jump"}, {0.25, true, 3, "Jump"},
    };
    for (const Step& s : steps) {
        f.h.StepFrames(1, s.delta);
        SCOPED_TRACE(f.player->Time());
        EXPECT_EQ(f.stars->ActiveSelf(), s.stars);
        EXPECT_FLOAT_EQ(f.glow->GetTransform().LocalScale().x, s.glowScale);
        EXPECT_EQ(f.hopper->CurrentState(0).name, s.hop);
    }
    // The end: stopped, the listener told once, what reached the end still shown.
    EXPECT_EQ(f.player->State(), TimelineState::Stopped);
    EXPECT_EQ(f.stopped, 1);
    EXPECT_TRUE(f.stars->ActiveSelf());
    // Frames after the end must neither tell the listener again nor undo the final scale.
    f.h.StepFrames(3);
    EXPECT_EQ(f.stopped, 1);
    EXPECT_FLOAT_EQ(f.glow->GetTransform().LocalScale().x, 3);
}

TEST(TimelinePlayer, ALoopNeverStopsAndKeepsWhatSpansTheWrapShown) {
    TimelineFixture f;
    f.player->Play(f.library.TimelineNamed("Show"), TimelineWrap::Loop);
    f.h.StepFrames(1, 1.0);
    // Taken as a baseline while Stars is on, so enables from the setup and the first pass do not
    // matter to the check below.
    int starEnables = f.starHooks->enables;
    f.h.StepFrames(1, 1.25);  // over the end, to 0.25 of the next pass
    EXPECT_FALSE(f.stars->ActiveSelf());
    f.h.StepFrames(1, 0.5);
    EXPECT_TRUE(f.stars->ActiveSelf());
    EXPECT_EQ(f.starHooks->enables, starEnables + 1);
    // From 2.75 this plays to 9.75, over the wraps at 4, 6 and 8.
    f.h.StepFrames(10, 0.7);             // several more wraps
    EXPECT_EQ(f.skyHooks->disables, 0);  // shown from 0 to the end: never off at a wrap
    EXPECT_EQ(f.stopped, 0);
    EXPECT_TRUE(f.player->IsPlaying());
    EXPECT_NEAR(f.player->Time(), std::fmod(2.75 + 7.0, 2.0), 1e-9);
}

TEST(TimelinePlayer, PauseHoldsAndStopTellsTheListeners) {
    TimelineFixture f;
    f.player->Play();
    f.h.StepFrames(1, 0.75);
    f.player->Pause();
    EXPECT_EQ(f.player->State(), TimelineState::Paused);
    // 1.5 s of frames would run past the end if the pause did not hold the time.
    f.h.StepFrames(3, 0.5);
    EXPECT_DOUBLE_EQ(f.player->Time(), 0.75);
    f.player->Resume();
    f.h.StepFrames(1, 0.5);
    EXPECT_DOUBLE_EQ(f.player->Time(), 1.25);
    // Stopping early goes back to 0 and counts as a stop for the listeners; stopping a stopped
    // player tells them nothing.
    f.player->Stop();
    EXPECT_EQ(f.stopped, 1);
    EXPECT_EQ(f.player->Time(), 0);
    f.player->Stop();
    EXPECT_EQ(f.stopped, 1);
}

TEST(TimelinePlayer, TracksBindByPathOrToTheObjectsGiven) {
    TimelineFixture f;
    std::vector<SceneObject*> bound = f.player->Bindings();
    EXPECT_EQ(bound, (std::vector<SceneObject*>{f.sky, f.stars, f.glow, f.fubo}));
    SceneObject* other = SceneObject::Create("Other", f.root);
    // The binding is looked up by the track's name, not by a path, and replaces the object found
    // by path. Bindings keep the order of the tracks in the text, so Glow is at index 2.
    f.player->SetBinding("Glow", other);
    EXPECT_EQ(f.player->Bindings()[2], other);
    EXPECT_THROW(f.player->SetBinding("Nope", other), std::invalid_argument);
    f.player->Play();
    // Halfway through Grow, so the bound object is at scale 2 while the one named in the text
    // keeps 1.
    f.h.StepFrames(1, 1.5);
    EXPECT_FLOAT_EQ(other->GetTransform().LocalScale().x, 2);
    EXPECT_FLOAT_EQ(f.glow->GetTransform().LocalScale().x, 1);
}

TEST(TimelinePlayer, SetTimeJumpsWithoutReplayingWhatItSkips) {
    TimelineFixture f;
    f.player->Play();
    f.player->SetTime(1.75);
    // A frame of no length applies the new time without moving past it. The clip is sampled where
    // it stands, 0.75 in, giving 1 + 2 × 0.75 = 2.5, while a state change fires just when play
    // crosses its time.
    f.h.StepFrames(1, 0.0);
    EXPECT_EQ(f.hopper->CurrentState(0).name, "Idle");  // the jump's state was skipped
    EXPECT_FLOAT_EQ(f.glow->GetTransform().LocalScale().x, 2.5f);
    // A player with no timeline set refuses to play.
    EXPECT_THROW(f.root->AddComponent<TimelinePlayer>()->Play(), std::logic_error);
}
