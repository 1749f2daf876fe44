/*
 * Drives a touch area and a toggle button with simulated touches and checks what they report and
 * how they look. The touch area tests cover the scaling of movement to a reference screen and
 * which callbacks run during a press or drag. The toggle tests cover the order of redraw and
 * report, and which ways of changing the state cause either. Both fixtures build their objects
 * under a fresh canvas and step one frame before use.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/UIComponents/UIToggleButton/UIToggleButton.h"
#include "Common/UIComponents/UITouchArea/UITouchArea.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/framework/FrameworkFixture.h"

using engine::SceneObject;
using Zavel::Common::UIComponents::UIButton;
using Zavel::Common::UIComponents::UIToggleButton;
using Zavel::Common::UIComponents::UITouchArea;

namespace {

// The raycaster is what lets touches find the graphics under this canvas.
SceneObject* MakeCanvas() {
    auto* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::GraphicRaycaster>();
    return canvas;
}

// A full-screen area: every touch lands on it.
struct TouchAreaTest : framework_test::FrameworkFixture {
    UITouchArea* area = nullptr;
    std::vector<std::string> seen;

    // Called by the test and not by a constructor, so that the screen size can be set first. The
    // image gives the area a graphic for the raycaster to hit.
    void MakeArea() {
        auto* o = SceneObject::Create("Area", MakeCanvas());
        engine::RectTransform::Of(*o).SetSizeDelta({4000, 4000});
        o->AddComponent<engine::Image>();
        area = o->AddComponent<UITouchArea>();
        h.StepFrames(1);
    }
};

}  // namespace

TEST(UITouchArea, MovementIsScaledToTheReferenceScreen) {
    // The reference is 640 x 1136, where the scale is 1. At 1080 x 1920 the width decides: 108 *
    // 640 / 1080 = 64. At 1536 x 2048 the height decides: 2048 * 1136 / 2048 = 1136.
    const struct {
        int width, height;
        float pixels, reference;
    } kCases[] = {
        {1080, 1920, 108, 64},     // narrower than the reference: matched by width
        {1536, 2048, 2048, 1136},  // wider: matched by height
        {640, 1136, 100, 100},
    };
    for (const auto& c : kCases) {
        EXPECT_FLOAT_EQ(UITouchArea::ReferenceScale(c.width, c.height) * c.pixels, c.reference)
            << c.width << " x " << c.height;
    }
}

TEST_F(TouchAreaTest, ReportsItsFourKindsInPlaceOfTheTriggersEntries) {
    engine::Screen::SetSize(1080, 1920);
    MakeArea();
    for (auto kind :
         {engine::EventTrigger::Kind::PointerDown, engine::EventTrigger::Kind::PointerUp,
          engine::EventTrigger::Kind::PointerClick, engine::EventTrigger::Kind::Drag}) {
        // These entries must stay silent, because the area handles the four kinds itself; any
        // "entry" in `seen` would show that one had run.
        area->AddCallback(kind, [this](engine::PointerEvent&) { seen.push_back("entry"); });
    }
    // BeginDrag is not one of the four kinds, so its entry still runs as usual.
    area->AddCallback(engine::EventTrigger::Kind::BeginDrag,
                      [this](engine::PointerEvent&) { seen.push_back("begin drag entry"); });
    // Overwritten on every drag, so it ends up holding the data of the second move.
    UITouchArea::InputData last;
    area->SetTouchDownAction([&](const UITouchArea::InputData&) { seen.push_back("down"); });
    area->SetDragAction([&](const UITouchArea::InputData& d) {
        seen.push_back("drag");
        last = d;
    });

    h.TouchDown(0, {500, 900});
    h.StepFrames(1);
    // This 20-pixel move is enough to begin the drag and also reports the first "drag".
    h.TouchMove(0, {520, 900});
    h.StepFrames(1);
    h.TouchMove(0, {628, 900});
    h.StepFrames(1);
    h.TouchUp(0, {628, 900});
    h.StepFrames(1);
    // A press and release without movement adds only "down", as no click or up action is set.
    h.TouchDown(0, {500, 900});
    h.StepFrames(1);
    h.TouchUp(0, {500, 900});
    h.StepFrames(1);

    EXPECT_EQ(seen, (std::vector<std::string>{"down", "begin drag entry", "drag", "drag", "down"}))
        << "no click or up callback is set, and no entry of the four kinds runs";
    // The last move was 108 pixels and arrives scaled: 108 * 640 / 1080 = 64.
    EXPECT_FLOAT_EQ(last.Delta.x, 64);
    EXPECT_FLOAT_EQ(last.Delta.y, 0);
    // Positions are not scaled: from 500 to 628 is 128 screen pixels, where a scaled distance
    // would be about 76.
    EXPECT_FLOAT_EQ(last.Position.x - last.PressPosition.x, 128);
}

namespace {

struct ToggleTest : framework_test::FrameworkFixture {
    // Members are initialised in the order they are declared, so the texture has to stand before
    // the two sprites cut from its left and right halves. The sprites' names let a test record
    // which one is shown.
    std::shared_ptr<engine::Texture> texture = std::make_shared<engine::Texture>(32, 16);
    engine::SpritePtr on = engine::CreateSprite(texture, {0, 0, 16, 16}, {0.5f, 0.5f}, 100, "on");
    engine::SpritePtr off =
        engine::CreateSprite(texture, {16, 0, 16, 16}, {0.5f, 0.5f}, 100, "off");
    const engine::Color onColor{1, 0, 0, 1};
    const engine::Color offColor{0, 0, 1, 1};
    UIToggleButton* toggle = nullptr;
    engine::Image* image = nullptr;
    Zavel::Common::UIComponents::UIText::UIText* label = nullptr;

    ToggleTest() {
        auto* o = SceneObject::Create("Toggle", MakeCanvas());
        engine::RectTransform::Of(*o).SetSizeDelta({200, 100});
        image = o->AddComponent<engine::Image>();
        auto* button = o->AddComponent<UIButton>();
        button->SetTargetGraphic(image);
        button->ForceAnimation = false;
        auto* labelObject = SceneObject::Create("Label", o);
        label = labelObject->AddComponent<Zavel::Common::UIComponents::UIText::UIText>();
        // A text of its own shows later whether `Initialize` left the label alone or replaced it.
        label->SetText("authored");
        toggle = o->AddComponent<UIToggleButton>();
        // The toggle's references are all set before the first frame is stepped and before any
        // test calls `Initialize`.
        toggle->button = button;
        toggle->label = label;
        toggle->selectedSprite = on;
        toggle->deselectedSprite = off;
        toggle->selectedTextColor = onColor;
        toggle->deselectedTextColor = offColor;
        h.StepFrames(1);
    }
};

}  // namespace

TEST_F(ToggleTest, ClicksReportAfterTheLookChangedAndChangeStateIsSilent) {
    std::vector<std::string> calls;
    toggle->Initialize(
        [&](UIToggleButton& t) {
            // Records the state, then the sprite shown at that moment, and a "?" if the label's
            // colour does not match the state. "on on" therefore means that sprite and colour had
            // already changed when the callback ran.
            calls.push_back(std::string(t.IsSelected ? "on " : "off ") + image->GetSprite()->name +
                            (label->GetColor() == (t.IsSelected ? onColor : offColor) ? "" : "?"));
        },
        false, std::nullopt, 4);
    EXPECT_EQ(toggle->Index, 4);
    // Passing `std::nullopt` as the text keeps the label as it was.
    EXPECT_EQ(label->GetText(), "authored");
    EXPECT_EQ(image->GetSprite(), off);

    Tap({320, 568});
    EXPECT_EQ(calls, std::vector<std::string>{"on on"});
    // The look goes back to off without a report, so the next tap selects again and records a
    // second "on on", not an "off off".
    toggle->ChangeState(false);
    EXPECT_EQ(image->GetSprite(), off);
    EXPECT_EQ(label->GetColor(), offColor);
    EXPECT_EQ(calls.size(), 1u) << "ChangeState reports nothing";
    Tap({320, 568});
    EXPECT_EQ(calls, (std::vector<std::string>{"on on", "on on"}));

    // A null callback is accepted here, and a given text replaces the label's.
    toggle->Initialize(nullptr, true, std::string("ラベル"), 0);
    EXPECT_EQ(label->GetText(), "ラベル");
}

TEST_F(ToggleTest, DisablingRedrawsTheCurrentStateThroughTheColourReset) {
    toggle->Initialize(nullptr, false, std::nullopt, 0);
    // Writing the field leaves state and look apart on purpose, so that the sprite changing
    // afterwards can only come from the redraw that `SetInteractable(false)` sets off.
    toggle->IsSelected = true;
    EXPECT_EQ(image->GetSprite(), off) << "writing the state does not redraw";
    toggle->SetInteractable(false);
    EXPECT_EQ(image->GetSprite(), on);
}
