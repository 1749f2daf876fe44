/*
 * Taps a real button through canvas and raycaster and checks when its action runs and how long the
 * touch stopper blocks input. With ForceAnimation on, a click takes a stop, plays the release
 * clip, then runs the action and gives the stop back; with it off, the action runs inside the
 * click. Further tests cover long presses, locked groups and copies made from a used template
 * button. StopCount is the shared state to watch, since a stop that is not given back blocks later
 * touches.
 */
#include <gtest/gtest.h>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/rect_transform.h"
#include "tests/framework/FrameworkFixture.h"

using engine::SceneObject;
using Zavel::Common::UIComponents::UIButton;

namespace {

// The middle of the 640 × 1136 screen, where the fixture's button lies.
constexpr engine::Vec2 kCentre{320, 568};

struct ButtonTest : framework_test::FrameworkFixture {
    UIButton* button = nullptr;
    int clicks = 0;

    ButtonTest() {
        auto* canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::GraphicRaycaster>();
        auto* o = SceneObject::Create("Button", canvas);
        engine::RectTransform::Of(*o).SetSizeDelta({200, 100});
        auto* image = o->AddComponent<engine::Image>();
        button = o->AddComponent<UIButton>();
        button->SetTargetGraphic(image);
        button->SetOnClickAction([this] { ++clicks; });
        h.StepFrames(1);
    }
};

}  // namespace

TEST_F(ButtonTest, TheActionRunsAfterTheReleaseClipWithEveryTouchBlockedUntilThen) {
    // Press and release fall in separate frames, so the button sees the touch held before it ends.
    h.TouchDown(0, kCentre);
    h.StepFrames(1);
    h.TouchUp(0, kCentre);
    h.StepFrames(1);
    EXPECT_EQ(clicks, 0) << "waits for the release clip";
    EXPECT_EQ(stopper->StopCount(), 1);
    EXPECT_TRUE(stopper->Owner().ActiveSelf());
    // A second tap during the clip is refused (the stopper takes it).
    Tap(kCentre, 0);
    // Long enough for the release clip. Had the second tap been accepted, clicks would reach 2.
    h.StepFrames(20);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(stopper->StopCount(), 0);
    EXPECT_FALSE(stopper->Owner().ActiveSelf());
}

TEST_F(ButtonTest, AButtonDisabledBeforeTheClipEndsNeverRunsItsActionAndGivesTheStopBack) {
    Tap(kCentre, 0);
    ASSERT_EQ(stopper->StopCount(), 1);
    button->SetEnabled(false);
    // Checked before a frame passes: disabling has to give the stop back at once, as the clip will
    // not finish to do it.
    EXPECT_EQ(stopper->StopCount(), 0);
    h.StepFrames(20);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, WithoutForceAnimationTheActionRunsInsideTheClick) {
    button->ForceAnimation = false;
    Tap(kCentre, 0);
    // No further frames are stepped after the tap, so the action has already run without a clip.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(stopper->StopCount(), 0);
}

TEST_F(ButtonTest, CancelNextClickSwallowsExactlyTheNextAcceptedClick) {
    // The request is used up by the first tap, so the second one counts again.
    button->CancelNextClick();
    Tap(kCentre, 20);
    EXPECT_EQ(clicks, 0);
    Tap(kCentre, 20);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ALongPressRunsAtTheHoldTimeAndTheClickFollowsOnRelease) {
    int longPresses = 0;
    button->SetLongPressAction([&] { ++longPresses; }, 1.0f);
    h.TouchDown(0, kCentre);
    // The hold time is 1 s: 55 frames stop just short of it, and the next 10 go past it.
    h.StepFrames(55);
    EXPECT_EQ(longPresses, 0);
    h.StepFrames(10);
    EXPECT_EQ(longPresses, 1);
    h.TouchUp(0, kCentre);
    h.StepFrames(25);
    EXPECT_EQ(clicks, 1) << "no CancelNextClick: the click runs too";
    EXPECT_EQ(longPresses, 1);
}

TEST_F(ButtonTest, ANestedButtonActionIsRefused) {
    int inner = 0;
    auto* other = SceneObject::Create("Other", &button->Owner());
    auto* innerButton = other->AddComponent<UIButton>();
    // With the clips off on both buttons, the inner click happens while the outer action is still
    // running, which is the case under test.
    innerButton->ForceAnimation = false;
    innerButton->SetOnClickAction([&] { ++inner; });
    button->ForceAnimation = false;
    button->SetOnClickAction([&] {
        ++clicks;
        engine::PointerEvent event;
        // Called directly, without a touch, so neither the raycaster nor the stopper can be what
        // refuses it.
        innerButton->OnPointerClick(event);
    });
    Tap(kCentre, 0);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(inner, 0);
}

TEST_F(ButtonTest, AButtonEnabledWhileItsGroupIsLockedKeepsItsOwnColoursAndWorksOnceUnlocked) {
    auto* group = button->Owner().Parent()->AddComponent<engine::CanvasGroup>();
    group->SetInteractable(false);
    auto* image = button->Owner().GetComponent<engine::Image>();
    const engine::Color own = image->GetColor();
    button->SetInteractable(true);
    EXPECT_EQ(image->GetColor(), own) << "not the disabled colour of a locked group";
    Tap(kCentre, 20);
    EXPECT_EQ(clicks, 0);
    group->SetInteractable(true);
    Tap(kCentre, 20);
    EXPECT_EQ(clicks, 1);
    // Still the same colour after unlocking, so the button did not take a locked colour for its
    // normal one.
    EXPECT_EQ(image->GetColor(), own);
}

// A template button that has been on screen once, then hidden, as a list item template is: its
// copy must play its own clips, colour its own graphics and call back its own timer.
struct CopiedButtonTest : ButtonTest {
    static constexpr engine::Vec2 kCopyCentre{320, 268};
    UIButton* copy = nullptr;
    int copyClicks = 0;

    void CopyTemplate() {
        button->Owner().SetActive(false);
        SceneObject* object = SceneObject::Instantiate(button->Owner(), button->Owner().Parent());
        // The canvas centre is at y 568, and 300 below it is 268, which is kCopyCentre.
        engine::RectTransform::Of(*object).SetAnchoredPosition({0, -300});
        object->SetActive(true);
        copy = object->GetComponent<UIButton>();
        // Gives the copy an action of its own, so that its taps and the template's are counted
        // apart.
        copy->SetOnClickAction([this] { ++copyClicks; });
        h.StepFrames(1);
    }
};

TEST_F(CopiedButtonTest, ATappedCopyRunsItsClickAndGivesTheStopBack) {
    // Makes the template play its clip before it is copied, so the copy comes from a button with
    // state behind it.
    Tap(kCentre, 20);
    ASSERT_EQ(clicks, 1);
    CopyTemplate();
    Tap(kCopyCentre, 20);
    EXPECT_EQ(copyClicks, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(stopper->StopCount(), 0) << "every touch would stay blocked";
    Tap(kCopyCentre, 20);
    EXPECT_EQ(copyClicks, 2) << "the stopper lets the next tap through";
}

TEST_F(CopiedButtonTest, ACopyRestoresItsOwnGraphicsColours) {
    auto* image = button->Owner().GetComponent<engine::Image>();
    // A colour set by hand, so that a change made through the copy would show on the template.
    image->SetColor({0.2f, 0.4f, 0.6f, 1});
    Tap(kCentre, 20);
    CopyTemplate();
    auto* copyImage = copy->Owner().GetComponent<engine::Image>();
    copy->SetInteractable(false);
    EXPECT_EQ(copyImage->GetColor(), copy->Colors().disabled);
    EXPECT_EQ(image->GetColor(), (engine::Color{0.2f, 0.4f, 0.6f, 1}))
        << "the template keeps its own";
}

TEST_F(CopiedButtonTest, ALongPressOnACopyCallsTheCopyBack) {
    int copyLongPresses = 0, templateLongPresses = 0;
    // Set before copying, so the copy takes this action along. The template gets another one
    // afterwards, and the two counters tell which button was called back.
    button->SetLongPressAction([&] { ++copyLongPresses; }, 1.0f);
    CopyTemplate();
    button->SetLongPressAction([&] { ++templateLongPresses; }, 1.0f);
    h.TouchDown(0, kCopyCentre);
    h.StepFrames(65);
    h.TouchUp(0, kCopyCentre);
    h.StepFrames(25);
    EXPECT_EQ(copyLongPresses, 1);
    EXPECT_EQ(templateLongPresses, 0);
}

using TouchStopperTest = framework_test::FrameworkFixture;

TEST_F(TouchStopperTest, NestedStopsCountAndAnIllegalCancelThrows) {
    // With no stop pending, a cancel throws instead of taking the count below zero.
    EXPECT_THROW(stopper->TouchStopCancel(), std::logic_error);
    stopper->TouchStop();
    stopper->TouchStop();
    // Two stops less one leaves one, so the stopper object stays active until the last cancel.
    stopper->TouchStopCancel();
    EXPECT_TRUE(stopper->Owner().ActiveSelf());
    stopper->OnSceneChange();
    EXPECT_EQ(stopper->StopCount(), 1) << "a scene change keeps the count";
    stopper->TouchStopCancel();
    EXPECT_FALSE(stopper->Owner().ActiveSelf());
    EXPECT_EQ(stopper->StopCount(), 0);
}
