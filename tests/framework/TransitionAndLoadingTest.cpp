/*
 * Plays screen transitions and the loading overlay on a headless runtime and checks how long they
 * last and what objects they leave behind. The base fixture sets the screen size and registers the
 * templates, and tests then instantiate an animator or a loading manager from those templates.
 * Time passes only through stepped frames, so a duration is a frame count times 1/60 s. Close and
 * open act on one animator, where the open plays back the transition that the last close left. The
 * overlay tests drive a pending-request count through paired show and hide calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "App/AppTemplates.h"
#include "Common/Loading/LoadingManager.h"
#include "Common/Loading/LoadingTemplates.h"
#include "Common/Transition/FadeTransition.h"
#include "Common/Transition/TransitionAnimator.h"
#include "Common/Transition/TransitionTemplates.h"
#include "Common/Transition/WhiteFadeTransition.h"
#include "engine/render/screen.h"
#include "engine/testing/harness.h"

using Zavel::Common::Loading::LoadingManager;
using Zavel::Common::Transition::Pattern;
using Zavel::Common::Transition::TransitionAnimator;

namespace {

constexpr double kLoadingFrame = 1.0 / 60.0;

struct Framework : testing::Test {
    engine::testing::Harness h;
    Framework() {
        engine::Screen::SetSize(640, 1136);
        // Registration has to come before any Instantiate call, which looks templates up in this
        // same registry.
        Zavel::App::AppTemplates::Register(h.GetRuntime().Templates());
    }
    TransitionAnimator* Animator() {
        return h.GetRuntime().Templates().Instantiate<TransitionAnimator>(
            Zavel::Common::Transition::TransitionTemplates::TransitionAnimator);
    }
    // Frames stepped until the task has ended, in seconds.
    double SecondsUntilDone(engine::TaskHandle handle) {
        // The cap of 600 frames turns a task that never ends into a result of 10 s, so the
        // caller's EXPECT_NEAR fails instead of the test hanging.
        int frames = 0;
        while (handle.IsRunning() && frames < 600) {
            h.StepFrames(1);
            ++frames;
        }
        return frames * kLoadingFrame;
    }
};

// One close to play: `asked` is the duration handed to PlayScreenClose, where 0 or a negative
// value selects the pattern's own default, and `expected` is the resulting time in seconds.
struct CloseTime {
    const char* name;
    Pattern pattern;
    float asked;
    double expected;
    const char* objectName;
};

// GoogleTest finds this overload by argument lookup and prints the case name in failures in place
// of the raw bytes of the struct.
void PrintTo(const CloseTime& c, std::ostream* os) {
    *os << c.name;
}

class TransitionClose : public Framework, public testing::WithParamInterface<CloseTime> {};

TEST_P(TransitionClose, TakesTheAskedTimeOrThePatternsDefault) {
    const CloseTime& c = GetParam();
    TransitionAnimator* animator = Animator();
    engine::TaskHandle close = animator->PlayScreenClose(c.pattern, c.asked);
    // Fatal, like the child count below, because Child(0) and the timing mean nothing without a
    // running transition.
    ASSERT_TRUE(close.IsRunning());
    ASSERT_EQ(animator->Owner().ChildCount(), 1u);
    EXPECT_EQ(animator->Owner().Child(0)->Name(), c.objectName);
    // The tolerance is one frame plus a little for rounding: an expected 0.15 s is 9 frames, so 8
    // to 10 frames pass.
    EXPECT_NEAR(SecondsUntilDone(close), c.expected, 1.01 * kLoadingFrame);
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, TransitionClose,
    testing::Values(CloseTime{"FadeDefault", Pattern::Fade, 0, 0.15, "FadeTransition"},
                    CloseTime{"WhiteFadeDefault", Pattern::WhiteFade, 0, 0.5,
                              "WhiteFadeTransition"},
                    CloseTime{"FadeNegativeIsDefault", Pattern::Fade, -1, 0.15, "FadeTransition"},
                    CloseTime{"FadeAsked", Pattern::Fade, 0.3f, 0.3, "FadeTransition"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Framework, NoneMakesNothingAndAnOpenWithoutACloseGivesNoHandle) {
    TransitionAnimator* animator = Animator();
    EXPECT_FALSE(animator->PlayScreenClose(Pattern::None, 0));
    EXPECT_EQ(animator->ActiveTransition(), nullptr);
    EXPECT_FALSE(animator->PlayScreenOpen());
}

TEST_F(Framework, ASecondCloseReplacesTheFirstAndTheOpenDestroysIt) {
    TransitionAnimator* animator = Animator();
    animator->PlayScreenClose(Pattern::Fade, 0);
    // Two frames are well inside the default fade of about 9 frames, so the second close arrives
    // while the first is still running.
    h.StepFrames(2);
    engine::TaskHandle close = animator->PlayScreenClose(Pattern::WhiteFade, 0);
    h.StepFrames(1);
    ASSERT_EQ(animator->Owner().ChildCount(), 1u) << "the first transition is gone";
    EXPECT_EQ(animator->Owner().Child(0)->Name(), "WhiteFadeTransition");
    // Runs the close to its end for the stepping alone; the open must start from a finished close.
    SecondsUntilDone(close);
    engine::TaskHandle open = animator->PlayScreenOpen();
    // The open is given no duration and takes the white fade's 0.5 s, about 30 frames, which also
    // shows that it belongs to the second close and not to the 0.15 s fade.
    EXPECT_NEAR(SecondsUntilDone(open), 0.5, 1.01 * kLoadingFrame);
    EXPECT_EQ(animator->ActiveTransition(), nullptr);
    // The animator has already let go of the transition here, but its object is counted only after
    // one more frame.
    h.StepFrames(1);
    EXPECT_EQ(animator->Owner().ChildCount(), 0u);
}

struct Overlay : Framework {
    LoadingManager* manager = nullptr;
    // The base constructor has run by now, so the templates are registered before the manager is
    // instantiated.
    Overlay() {
        manager = h.GetRuntime().Templates().Instantiate<LoadingManager>(
            Zavel::Common::Loading::LoadingTemplates::LoadingManager);
    }
    // The canvas and its animation are switched separately: the canvas appears with the first
    // request, the animation later.
    bool Shown() const { return manager->canvasLoading->ActiveSelf(); }
    bool Animating() const { return manager->loadingAnimation->ActiveSelf(); }
};

TEST_F(Overlay, StaysWhileAnyRequestIsPendingAndShowsItsAnimationAfterADelay) {
    EXPECT_FALSE(Shown()) << "hidden from creation";
    manager->ShowLoading();
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(Animating());
    h.StepFrames(6);
    manager->ShowLoading();  // only counts: the delay does not start again
    // 6 + 7 frames are about 0.217 s since the first show, past the 0.2 s delay. Had the second
    // show restarted the delay, only 7 frames, about 0.117 s, would count and the animation would
    // still be hidden.
    h.StepFrames(7);
    EXPECT_TRUE(Animating()) << "0.2 s after the first show";
    manager->HideLoading();
    EXPECT_TRUE(Shown()) << "one request is still pending";
    manager->HideLoading();
    EXPECT_FALSE(Shown());
}

TEST_F(Overlay, AQuickRequestNeverShowsTheAnimationAndExtraHidesAreHarmless) {
    manager->ShowLoading();
    // Five frames are about 0.083 s, short of the 0.2 s delay.
    h.StepFrames(5);
    EXPECT_FALSE(Animating());
    manager->HideLoading();
    // A hide without a pending request must leave the count at 0. At -1, the next show would only
    // bring it back to 0 and the count of 1 checked below would be missed.
    manager->HideLoading();
    EXPECT_EQ(manager->RequestNum(), 0);
    manager->ShowLoading();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(manager->RequestNum(), 1);
}

}  // namespace
