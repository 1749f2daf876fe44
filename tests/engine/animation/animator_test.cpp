/*
 * Runs an Animator on a small two-layer controller and checks which state each layer is in, how
 * far it has played and what its clip writes to the object. A test sets parameters or calls Play,
 * then steps the harness: transitions are taken in a stepped frame, while Play changes the state
 * at once. Progress is read as normalised time, where 1 is one full pass of the state at its own
 * speed. The first layer's clips write position and the second's writes scale, so both layers can
 * be read from the same object.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/animation_event_receiver.h"
#include "engine/animation/animation_library.h"
#include "engine/animation/animator.h"
#include "engine/testing/harness.h"

using engine::Animator;
using engine::AnimatorHash;
using engine::SceneObject;

namespace {

// A coin-like machine: "Around" loops until the trigger "Move", "Move" runs once and then
// goes to "Land"; a second layer blinks the colour; the parameters drive the other exits.
constexpr const char* kText = R"(
clip Loop1
  length 1
  loop
  track . position
    key 0 0 0 0
    key 1 1 0 0
  event 0.5 Half 7

clip Once2
  length 2
  track . position
    key 0 10 0 0
    key 2 20 0 0

clip Still
  track . position
    key 0 -1 0 0

clip Blink
  length 1
  loop
  track . scale
    key 0 1 1 1
    key 1 2 2 2

controller Coin
  parameter trigger Move
  parameter bool Dead
  parameter int rarity 0
  parameter float heat 0
  layer "Base Layer"
    state Around Loop1
    state Move Once2 speed 2
    state Land Still
    state Hot Still
    state Rare Still
    state Gone -
    transition Around Move when Move
    transition Move Land after 1
    transition Around Hot when heat > 0.5
    transition Around Rare when rarity == 5
    transition any Gone when Dead
    transition Gone Around when !Dead
  layer Glow
    state Pulse Blink
)";

// Members are built in the order they are declared, and that order matters: the harness comes
// before the scene objects, the coin before the component added to it, and the library before the
// constructor body takes the controller from it.
struct Fixture {
    engine::testing::Harness h;
    engine::AnimationLibrary library = engine::AnimationLibrary::Parse(kText, "test");
    SceneObject* coin = SceneObject::Create("coin");
    Animator* animator = coin->AddComponent<Animator>();

    Fixture() { animator->SetController(library.ControllerNamed("Coin")); }
    std::string State(int layer = 0) const {
        return std::string(animator->CurrentState(layer).name);
    }
    double Normalized(int layer = 0) const { return animator->CurrentState(layer).normalizedTime; }
};

}  // namespace

TEST(AnimatorHash, IsTheCrc32OfTheName) {
    EXPECT_EQ(AnimatorHash(""), 0);
    // This is the standard check value of CRC-32. Its top bit is set, so the cast turns it into
    // the negative number that the signed hash holds.
    EXPECT_EQ(AnimatorHash("123456789"), static_cast<std::int32_t>(0xCBF43926u));
    EXPECT_NE(AnimatorHash("Base Layer.Around"), AnimatorHash("Around"));
}

TEST(Animator, NormalisedTimeGrowsOnALoopAndHoldsAtOneOnAOneShotState) {
    Fixture f;
    // Five steps of 0.25 make 1.25 seconds on a one-second loop.
    f.h.StepFrames(5, 0.25);
    EXPECT_EQ(f.State(), "Around");
    EXPECT_DOUBLE_EQ(f.Normalized(), 1.25);  // the whole part counts the passes
    EXPECT_TRUE(f.animator->CurrentState(0).loop);

    f.animator->Play("Land");  // a state of no length has ended at once
    EXPECT_EQ(f.Normalized(), 1);
    f.animator->Play("Move");
    struct Step {
        double normalized;
        float x;
    };
    // Two seconds at state speed 2: one second of play.
    for (const Step& s : {Step{0.25, 12.5f}, Step{0.5, 15}, Step{0.75, 17.5f}}) {
        // Each step plays 0.25 * 2 = 0.5 seconds of the two-second clip, a quarter of it, so x
        // goes from 10 to 12.5. The steps stop at 0.75 because at 1 the exit to "Land" would be
        // taken.
        f.h.StepFrames(1, 0.25);
        EXPECT_DOUBLE_EQ(f.Normalized(), s.normalized);
        EXPECT_FLOAT_EQ(f.coin->GetTransform().LocalPosition().x, s.x);
    }
    EXPECT_DOUBLE_EQ(f.animator->CurrentState(0).length, 1);
}

TEST(Animator, ATriggerMovesTheStateOnOnceAndAnExitTimeEndsIt) {
    Fixture f;
    f.h.StepFrames(2, 0.25);
    f.animator->SetTrigger("Move");
    EXPECT_TRUE(f.animator->GetBool("Move"));
    f.h.StepFrames(1, 0.25);
    EXPECT_EQ(f.State(), "Move");
    EXPECT_FALSE(f.animator->GetBool("Move"));  // taken: the trigger is used up
    EXPECT_EQ(f.animator->CurrentState(0).clipName, "Once2");
    EXPECT_EQ(f.animator->CurrentState(0).fullPathHash, AnimatorHash("Base Layer.Move"));
    // Each step adds a quarter, so these three bring "Move" to 0.75; the frame that took the
    // trigger does not count towards it.
    f.h.StepFrames(3, 0.25);
    EXPECT_EQ(f.State(), "Move");
    f.h.StepFrames(1, 0.25);  // normalised time reaches 1
    EXPECT_EQ(f.State(), "Land");
}

TEST(Animator, ConditionsOnEachKindOfParameter) {
    struct Case {
        const char* name;
        std::function<void(Animator&)> set;
        const char* state;
    };
    // Each case sets at most one parameter, so no two transitions compete. The value 0.5 is exact
    // in binary and tests the limit itself: "heat > 0.5" does not hold at 0.5.
    const std::vector<Case> cases = {
        {"nothing set", [](Animator&) {}, "Around"},
        {"float above", [](Animator& a) { a.SetFloat("heat", 0.75f); }, "Hot"},
        {"float not above", [](Animator& a) { a.SetFloat("heat", 0.5f); }, "Around"},
        {"int equal", [](Animator& a) { a.SetInteger("rarity", 5); }, "Rare"},
        {"int not equal", [](Animator& a) { a.SetInteger("rarity", 4); }, "Around"},
        {"bool from any state", [](Animator& a) { a.SetBool("Dead", true); }, "Gone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each case, so that no state or parameter carries over from the one
        // before.
        Fixture f;
        c.set(*f.animator);
        f.h.StepFrames(1);
        EXPECT_EQ(f.State(), c.state);
    }
}

TEST(Animator, AnyStateTransitionsDoNotReEnterTheirState) {
    Fixture f;
    f.animator->SetBool("Dead", true);
    f.h.StepFrames(3);
    EXPECT_EQ(f.State(), "Gone");
    // The only way out of "Gone" is "when !Dead". With Dead false the transition from any state no
    // longer matches either, so the machine stays in "Around".
    f.animator->SetBool("Dead", false);
    f.h.StepFrames(1);
    EXPECT_EQ(f.State(), "Around");
}

TEST(Animator, PlayEntersAStateByNameHashOrPathAtANormalisedTime) {
    Fixture f;
    // The arguments are the state, the layer and the normalised time to start at. The checks below
    // run no frame, because the new state can be read straight after the call.
    f.animator->Play("Move", 0, 0.5f);
    EXPECT_EQ(f.State(), "Move");
    EXPECT_DOUBLE_EQ(f.Normalized(), 0.5);
    f.animator->Play(AnimatorHash("Base Layer.Around"), 0, 0.25f);
    EXPECT_EQ(f.State(), "Around");
    EXPECT_DOUBLE_EQ(f.Normalized(), 0.25);
    // The hash of the bare state name works as well as that of the full path.
    f.animator->Play(AnimatorHash("Hot"));
    EXPECT_EQ(f.State(), "Hot");
    f.animator->Play("Pulse");  // found on the second layer
    // Entering a state on the second layer leaves the first where it was.
    EXPECT_EQ(f.State(0), "Hot");
    EXPECT_EQ(f.State(1), "Pulse");
}

TEST(Animator, UnknownNamesAreLoggedAndChangeNothing) {
    Fixture f;
    f.animator->Play("Nowhere");
    f.animator->SetBool("Missing", true);
    f.animator->SetInteger("Dead", 3);  // a bool, not an int
    EXPECT_EQ(f.State(), "Around");
    EXPECT_FALSE(f.animator->GetBool("Dead"));
    auto errors = f.h.LogsOfType(engine::LogType::Error);
    // One error for each of the three calls, in call order. It has to be an ASSERT since errors[0]
    // is read next.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].condition.find("'Nowhere'"), std::string::npos);
    // The layers are 0 and 1. A wrong layer index throws, whereas a wrong name is only logged.
    EXPECT_THROW(f.animator->CurrentState(2), std::out_of_range);
}

TEST(Animator, DisablingPausesAndReactivatingStartsAfresh) {
    Fixture f;
    // The value 2 meets no condition (only 5 does), so the state stays "Around" and the number is
    // there to show the reset below.
    f.animator->SetInteger("rarity", 2);
    f.h.StepFrames(2, 0.25);
    f.animator->SetEnabled(false);
    f.h.StepFrames(4, 0.25);
    f.animator->SetEnabled(true);
    EXPECT_DOUBLE_EQ(f.Normalized(), 0.5);  // held while disabled

    f.animator->Play("Move", 0, 0.5f);
    // Deactivating the object, unlike disabling the component, drops the state, its time and the
    // parameters. All three are back at their start before any frame runs.
    f.coin->SetActive(false);
    f.coin->SetActive(true);
    EXPECT_EQ(f.State(), "Around");
    EXPECT_EQ(f.Normalized(), 0);
    EXPECT_EQ(f.animator->GetInteger("rarity"), 0);
    f.h.StepFrames(1, 0.25);
    EXPECT_DOUBLE_EQ(f.Normalized(), 0.25);
}

TEST(Animator, SpeedScalesTimeAndLayersRunSideBySide) {
    Fixture f;
    f.animator->SetSpeed(2);
    f.h.StepFrames(1, 0.25);
    // 0.25 seconds at speed 2 is half of each one-second clip: x is halfway from 0 to 1, and the
    // scale halfway from 1 to 2.
    EXPECT_DOUBLE_EQ(f.Normalized(0), 0.5);
    EXPECT_DOUBLE_EQ(f.Normalized(1), 0.5);
    EXPECT_FLOAT_EQ(f.coin->GetTransform().LocalPosition().x, 0.5f);  // layer 0's clip
    EXPECT_FLOAT_EQ(f.coin->GetTransform().LocalScale().x, 1.5f);     // layer 1's clip
    EXPECT_THROW(f.animator->SetSpeed(-1), std::invalid_argument);
}

TEST(Animator, EventsOfTheCurrentStatesClipReachTheReceivers) {
    Fixture f;
    std::vector<int> got;
    f.coin->AddComponent<engine::AnimationEventReceiver>()->On("Half",
                                                               [&](int n) { got.push_back(n); });
    f.h.StepFrames(1, 2.25);  // two and a quarter passes of the loop
    // The event at 0.5 is passed at 0.5 and 1.5 seconds; the next would come at 2.5. The 7 is the
    // argument written in the clip.
    EXPECT_EQ(got, (std::vector<int>{7, 7}));
}

TEST(Animator, ACopyRunsTheSameMachineFromItsStart) {
    Fixture f;
    f.animator->Play("Hot");
    // The original stands in "Hot" when it is copied. The copy shares the controller but takes
    // over neither the state nor its time.
    SceneObject* copy = SceneObject::Instantiate(*f.coin, nullptr);
    auto* copied = copy->GetComponent<Animator>();
    EXPECT_EQ(copied->Controller(), f.animator->Controller());
    EXPECT_EQ(copied->CurrentState(0).name, "Around");
    f.h.StepFrames(1, 0.5);
    // Halfway through "Around" x is 0.5; in "Hot" it would be -1.
    EXPECT_FLOAT_EQ(copy->GetTransform().LocalPosition().x, 0.5f);
}
