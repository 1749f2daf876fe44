/*
 * Drives sliders and toggles with simulated touches and checks their values, the graphics that
 * show them and the change notifications. A touch takes effect when a frame is stepped, so each
 * press, move or release is followed by StepFrames. Listeners append to a list, which shows not
 * only the final value but also how often a change was reported. SliderScene holds the setup that
 * the slider tests share.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "tests/engine/ui/ui_fixture.h"

using engine::RectTransform;
using engine::SceneObject;
using engine::Slider;
using engine::Toggle;
using engine::Vec2;

namespace {

// A slider at the screen centre, 200 long across its direction and 20 thick, with a fill and
// a 20 × 20 handle anchored to its value.
struct SliderScene : ui_test::UiFixture {
    Slider* slider;
    RectTransform* fill;
    RectTransform* handle;
    std::vector<float> changes;

    explicit SliderScene(Slider::Direction direction) {
        bool vertical = direction == Slider::Direction::BottomToTop ||
                        direction == Slider::Direction::TopToBottom;
        engine::Image* track = Box("slider", {320, 568}, vertical ? Vec2{20, 200} : Vec2{200, 20});
        slider = track->Owner().AddComponent<Slider>();
        slider->SetDirection(direction);
        fill = &Child("fill", &track->Owner(), {0, 0}, {0, 0})->GetRectTransform();
        // The child is created with no size of its own, so these anchors alone give it an extent,
        // that of the whole track.
        fill->SetAnchors({0, 0}, {1, 1});
        handle = &Child("handle", &track->Owner(), {0, 0}, {20, 20})->GetRectTransform();
        slider->SetFillRect(fill);
        slider->SetHandleRect(handle);
        // The listener captures this, so a scene must not be copied or moved once it is built.
        slider->OnValueChanged().AddListener([this](float v) { changes.push_back(v); });
    }

    // Press and release fall in separate frames, so the slider sees two distinct events.
    void Tap(Vec2 at) {
        h.TouchDown(0, at);
        h.StepFrames(1);
        h.TouchUp(0, at);
        h.StepFrames(1);
    }
};

struct SliderCase {
    const char* name;
    Slider::Direction direction;
    Vec2 press;
    float value;
    Vec2 handleCentre;
};

// googletest finds this overload by argument-dependent lookup and shows the case's name on failure
// in place of its raw bytes.
void PrintTo(const SliderCase& c, std::ostream* os) {
    *os << c.name;
}

class SliderPress : public ::testing::TestWithParam<SliderCase> {};

TEST_P(SliderPress, SetsTheValueWhereTheTrackIsPressed) {
    const SliderCase& c = GetParam();
    SliderScene s(c.direction);
    s.Tap(c.press);
    EXPECT_NEAR(s.slider->Value(), c.value, 1e-4);
    // Exactly one notification: the press changes the value, and the release must not report it
    // again.
    ASSERT_EQ(s.changes.size(), 1u);
    // Corners 0 and 2 are opposite, so their average is the centre.
    auto corners = s.handle->WorldCorners();
    ui_test::ExpectNear(Vec2{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2},
                        c.handleCentre, 1e-2f);
    // The fill runs from the start of the direction to the handle.
    auto fill = s.fill->WorldCorners();
    bool vertical = c.direction == Slider::Direction::BottomToTop ||
                    c.direction == Slider::Direction::TopToBottom;
    // Only the extent along the slider's direction depends on the value.
    float length = (vertical ? fill[2].y - fill[0].y : fill[2].x - fill[0].x);
    EXPECT_NEAR(length, 200 * c.value, 1e-2);
}

// The track spans 220 to 420 in x or 468 to 668 in y. A press at x 270 is 50 of 200 from the left,
// hence 0.25, or 0.75 when counted from the right. A press at y 618 is 150 above the lower end,
// hence 0.75, or 0.25 from the top. The names become part of the test names, so they must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Directions, SliderPress,
    ::testing::Values(
        SliderCase{"LeftToRight", Slider::Direction::LeftToRight, {270, 568}, 0.25f, {270, 568}},
        SliderCase{"RightToLeft", Slider::Direction::RightToLeft, {270, 568}, 0.75f, {270, 568}},
        SliderCase{"BottomToTop", Slider::Direction::BottomToTop, {320, 618}, 0.75f, {320, 618}},
        SliderCase{"TopToBottom", Slider::Direction::TopToBottom, {320, 618}, 0.25f, {320, 618}}),
    [](const ::testing::TestParamInfo<SliderCase>& info) { return info.param.name; });

TEST(Slider, DragsFollowTheFingerWithoutAThresholdAndWholeNumbersRound) {
    SliderScene s(Slider::Direction::LeftToRight);
    // The moves of 5 pixels below stay under this threshold, yet the slider has to follow them.
    s.events->SetDragThreshold(20);
    s.slider->SetMaxValue(10);
    s.slider->SetWholeNumbers(true);
    // The touch is 54 pixels along a track of 200, and 54 / 200 of the maximum 10 is 2.7.
    s.h.TouchDown(0, {274, 568});
    s.h.StepFrames(1);
    EXPECT_EQ(s.slider->Value(), 3);  // 2.7 rounded
    s.h.TouchMove(0, {279, 568});
    s.h.StepFrames(1);
    EXPECT_EQ(s.slider->Value(), 3);
    s.h.TouchMove(0, {284, 568});
    s.h.StepFrames(1);
    EXPECT_EQ(s.slider->Value(), 3);  // 3.2
    s.h.TouchMove(0, {405, 568});
    s.h.StepFrames(1);
    EXPECT_EQ(s.slider->Value(), 9);  // 9.25
    // Past the end of the track the value stops at the maximum.
    s.h.TouchMove(0, {600, 568});
    s.h.StepFrames(1);
    EXPECT_EQ(s.slider->Value(), 10);
    s.h.TouchUp(0, {600, 568});
    s.h.StepFrames(1);
    // The moves to 2.95 and 3.2 both round to 3, so they add no entry. Only a change of the
    // rounded value is reported.
    EXPECT_EQ(s.changes, (std::vector<float>{3, 9, 10}));

    // A press on the handle itself leaves the value until the handle moves.
    s.slider->SetValue(9);
    // At value 9 the handle is centred on x 400 and is 20 wide, so 402 falls on it.
    s.Tap({402, 568});
    EXPECT_EQ(s.slider->Value(), 9);
    // Code sets values inside the bounds, and quietly when asked to.
    s.slider->SetValue(42);
    EXPECT_EQ(s.slider->Value(), 10);
    s.slider->SetValueWithoutNotify(0);
    // The two later entries come from SetValue, with 42 reported as the limited 10. The quiet set
    // to 0 adds nothing.
    EXPECT_EQ(s.changes, (std::vector<float>{3, 9, 10, 9, 10}));
    EXPECT_EQ(s.slider->NormalizedValue(), 0);
}

TEST(Slider, ALockedSliderIgnoresTouches) {
    SliderScene s(Slider::Direction::LeftToRight);
    s.slider->Owner().AddComponent<engine::CanvasGroup>()->SetInteractable(false);
    s.Tap({400, 568});
    // Without the lock this press would set 0.9, since it lies 180 of 200 along the track.
    EXPECT_EQ(s.slider->Value(), 0);
    EXPECT_TRUE(s.changes.empty());
}

TEST(Toggle, ClicksFlipItWhileInteractableAndTheCheckShowsOnlyWhenOn) {
    ui_test::UiFixture f;
    engine::Image* box = f.Box("toggle", {320, 568}, {60, 60});
    auto* toggle = box->Owner().AddComponent<Toggle>();
    engine::Image* check = f.Child("check", &box->Owner(), {0, 0}, {40, 40});
    // The check covers the middle of the box, exactly where the taps land. Taking it out of the
    // raycasts lets the touch reach the toggle's own image.
    check->SetRaycastTarget(false);
    toggle->SetCheckGraphic(check);
    std::vector<bool> changes;
    toggle->OnValueChanged().AddListener([&](bool on) { changes.push_back(on); });
    EXPECT_EQ(check->FadeTint().a, 0);

    auto tap = [&] {
        f.h.TouchDown(0, {320, 568});
        f.h.StepFrames(1);
        f.h.TouchUp(0, {320, 568});
        // The check fades in and out, and the exact comparisons with 0 and 1 hold only once the
        // fade has finished, hence the 30 frames.
        f.h.StepFrames(30);
    };
    tap();
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(check->FadeTint().a, 1);
    tap();
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(check->FadeTint().a, 0);

    // Turned on first, so that a tap getting through would visibly switch it off. The quiet setter
    // keeps this step out of the list compared at the end.
    toggle->SetIsOnWithoutNotify(true);
    toggle->SetInteractable(false);
    tap();
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

}  // namespace
