/*
 * Plays finger gestures against small UI trees and compares what the handlers received, in order,
 * with an expected list. The recorders of a test write into one shared log, so the order across
 * objects is checked as well as the order on one. Tests feed touches to the fixture, step frames,
 * and then read the log. Later tests check which object a finger is over and how buttons click and
 * tint.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/pointer_event.h"
#include "tests/engine/ui/ui_fixture.h"

using engine::PointerEvent;
using engine::SceneObject;
using engine::Vec2;
using Log = std::vector<std::string>;

namespace {

// Takes the pointer events but none of the drag events, so a drag that starts on its object has to
// find a handler further up the tree.
struct Recorder : engine::Component,
                  engine::PointerEnterHandler,
                  engine::PointerExitHandler,
                  engine::PointerDownHandler,
                  engine::PointerUpHandler,
                  engine::PointerClickHandler {
    Recorder(Log* log, std::string name) : log(log), name(std::move(name)) {}
    void OnPointerEnter(PointerEvent&) override { log->push_back(name + " enter"); }
    void OnPointerExit(PointerEvent&) override { log->push_back(name + " exit"); }
    void OnPointerDown(PointerEvent&) override { log->push_back(name + " down"); }
    void OnPointerUp(PointerEvent& e) override {
        // The flag is read at the release itself, so the log tells an up that ends a plain press
        // from one sent because a drag took over.
        log->push_back(name + (e.dragging ? " up (drag)" : " up"));
    }
    void OnPointerClick(PointerEvent&) override { log->push_back(name + " click"); }
    Log* log;
    std::string name;
};

struct DragRecorder : engine::Component,
                      engine::PotentialDragHandler,
                      engine::BeginDragHandler,
                      engine::DragHandler,
                      engine::EndDragHandler {
    DragRecorder(Log* log, std::string name) : log(log), name(std::move(name)) {}
    void OnPotentialDrag(PointerEvent&) override { log->push_back(name + " potential"); }
    void OnBeginDrag(PointerEvent&) override { log->push_back(name + " begin"); }
    void OnDrag(PointerEvent&) override { log->push_back(name + " drag"); }
    void OnEndDrag(PointerEvent&) override { log->push_back(name + " end"); }
    Log* log;
    std::string name;
};

// Records its press; may switch another component off as it takes it.
struct DownRecorder : engine::Component, engine::PointerDownHandler {
    DownRecorder(Log* log, std::string name) : log(log), name(std::move(name)) {}
    void OnPointerDown(PointerEvent&) override {
        log->push_back(name);
        if (switchOff) {
            switchOff->SetEnabled(false);
        }
    }
    Log* log;
    std::string name;
    engine::Component* switchOff = nullptr;
};

// A 200 × 100 button at (320, 568) with a recorder, inside a drag-handling list.
struct Scene : ui_test::UiFixture {
    Log log;
    SceneObject* list;
    SceneObject* button;
    Scene() {
        engine::Image* listImage = Box("list", {320, 568}, {600, 1000});
        list = &listImage->Owner();
        list->AddComponent<DragRecorder>(&log, "list");
        // Offset zero puts the button at the list's centre, so it covers x 220 to 420 and y 518 to
        // 618. The gestures pick their points against these edges.
        button = &Child("button", list, {0, 0}, {200, 100})->Owner();
        button->AddComponent<Recorder>(&log, "button");
        // The gestures are measured against this value: a slide of 15 must stay a press and a move
        // of 100 must become a drag.
        events->SetDragThreshold(20);
    }
};

}  // namespace

TEST(EventSystem, PressReleaseAndClickOrder) {
    struct Case {
        const char* name;
        void (*gesture)(ui_test::UiFixture& f);
        Log expected;
    };
    const Case cases[] = {
        {"tap on the button",
         [](ui_test::UiFixture& f) {
             // Press and release on the same object make a click. The list gets its potential
             // event at the press although no drag follows, and the exit comes last, once the
             // finger is gone.
             f.h.TouchDown(0, {320, 568});
             f.h.StepFrames(1);
             f.h.TouchUp(0, {320, 568});
             f.h.StepFrames(1);
         },
         {"button enter", "button down", "list potential", "button up", "button click",
          "button exit"}},
        {"tap within one frame",
         [](ui_test::UiFixture& f) {
             // Both touches arrive before a single frame is stepped, and the sequence must still
             // be complete and in the same order as for the slow tap.
             f.h.TouchDown(0, {330, 570});
             f.h.TouchUp(0, {330, 570});
             f.h.StepFrames(1);
         },
         {"button enter", "button down", "list potential", "button up", "button click",
          "button exit"}},
        {"slide off within the threshold",
         [](ui_test::UiFixture& f) {
             f.h.TouchDown(0, {415, 568});
             f.h.StepFrames(1);
             // From 415 to 430 is 15 units, under the threshold, but it crosses the button's edge
             // at 420. The button still gets the up, since it took the press, but no click.
             f.h.TouchMove(0, {430, 568});
             f.h.StepFrames(1);
             f.h.TouchUp(0, {430, 568});
             f.h.StepFrames(1);
         },
         {"button enter", "button down", "list potential", "button exit", "button up"}},
        {"press beside, release on it",
         [](ui_test::UiFixture& f) {
             f.h.TouchDown(0, {320, 700});
             f.h.StepFrames(1);
             f.h.TouchMove(0, {320, 690});
             f.h.StepFrames(1);
             // Now 100 units from the press and inside the button. The button gets an enter while
             // the drag goes to the list, and at the release it sees neither up nor click, having
             // never been pressed.
             f.h.TouchMove(0, {320, 600});
             f.h.StepFrames(1);
             f.h.TouchUp(0, {320, 600});
             f.h.StepFrames(1);
         },
         {"list potential", "button enter", "list begin", "list drag", "list end", "button exit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        c.gesture(s);
        EXPECT_EQ(s.log, c.expected);
    }
}

// However many handlers an object carries, each takes the press in the order it was added,
// but one that a handler before it switched off.
TEST(EventSystem, EveryHandlerOfAnObjectTakesThePressInOrder) {
    struct Case {
        int handlers;
        int switcher;  // the handler that switches the next one off, or -1
    };
    for (const Case c :
         {Case{1, -1}, Case{8, -1}, Case{9, -1}, Case{12, -1}, Case{12, 6}, Case{12, 9}}) {
        SCOPED_TRACE(testing::Message() << c.handlers << " handlers, switcher " << c.switcher);
        ui_test::UiFixture f;
        Log log, expected;
        SceneObject* target = &f.Box("target", {320, 568}, {100, 100})->Owner();
        std::vector<DownRecorder*> recorders;
        for (int i = 0; i < c.handlers; ++i) {
            recorders.push_back(target->AddComponent<DownRecorder>(&log, std::to_string(i)));
            // With no switcher, -1 + 1 would name handler 0, hence the second test. With switcher
            // 6, handler 7 is left out and 8 to 11 must still be called.
            if (i != c.switcher + 1 || c.switcher < 0) {
                expected.push_back(std::to_string(i));
            }
        }
        if (c.switcher >= 0) {
            // Linked after the loop because the next recorder does not exist yet when the switcher
            // is added. A case must keep switcher + 1 below the handler count, as 10 of 12.
            recorders[c.switcher]->switchOff = recorders[c.switcher + 1];
        }
        f.h.TouchDown(0, {320, 568});
        f.h.StepFrames(1);
        EXPECT_EQ(log, expected);
    }
}

TEST(EventSystem, DragsStartAtTheThresholdAndBubbleToTheNearestHandler) {
    struct Case {
        float distance;
        bool drags;
    };
    for (Case c : {Case{19, false}, Case{19.9f, false}, Case{20, true}, Case{45, true}}) {
        SCOPED_TRACE(c.distance);
        Scene s;
        s.h.TouchDown(0, {300, 560});
        s.h.StepFrames(1);
        // The factors 0.6 and 0.8 make the move as long as distance: 20 gives (12, 16). Even 45
        // ends at (327, 596), still on the button, so leaving it cannot be what prevents the
        // click.
        s.h.TouchMove(0, {300 + c.distance * 0.6f, 560 + c.distance * 0.8f});
        s.h.StepFrames(1);
        s.h.TouchUp(0, {300 + c.distance * 0.6f, 560 + c.distance * 0.8f});
        s.h.StepFrames(1);
        // The start of a drag ends the button's press: its up arrives between the list's begin and
        // first drag, and no click follows. A move of exactly 20 already counts.
        Log expected = c.drags
                           ? Log{"button enter",     "button down", "list potential", "list begin",
                                 "button up (drag)", "list drag",   "list end",       "button exit"}
                           : Log{"button enter", "button down",  "list potential",
                                 "button up",    "button click", "button exit"};
        EXPECT_EQ(s.log, expected);
    }
}

TEST(EventSystem, MultiTouchSwitchDecidesWhichFingersPress) {
    for (bool multi : {true, false}) {
        SCOPED_TRACE(multi);
        Scene s;
        // The switch is static and outlives the scene, so the loop body sets it back to true at
        // its end. The checks in between are EXPECTs, which do not leave the body on failure.
        engine::Input::SetMultiTouchEnabled(multi);
        SceneObject* other = &s.Child("other", s.list, {0, 300}, {200, 100})->Owner();
        other->AddComponent<Recorder>(&s.log, "other");
        s.h.TouchDown(0, {320, 568});
        s.h.StepFrames(1);
        s.h.TouchDown(1, {320, 868});
        s.h.StepFrames(1);
        EXPECT_TRUE(s.events->IsPointerOverObject(0));
        EXPECT_EQ(s.events->IsPointerOverObject(1), multi);
        Log expected{"button enter", "button down", "list potential"};
        if (multi) {
            expected.insert(expected.end(), {"other enter", "other down", "list potential"});
        }
        EXPECT_EQ(s.log, expected);
        engine::Input::SetMultiTouchEnabled(true);
    }
}

TEST(EventSystem, PointerOverTestFollowsTheFinger) {
    Scene s;
    // At its full 600 × 1000 the list would reach from (20, 68) to (620, 1068) and still lie under
    // the finger at (600, 100).
    engine::RectTransform::Of(*s.list).SetSizeDelta({200, 200});
    s.h.TouchDown(3, {320, 568});
    s.h.StepFrames(1);
    EXPECT_TRUE(s.events->IsPointerOverObject(3));
    EXPECT_FALSE(s.events->IsPointerOverObject(4));
    s.h.TouchMove(3, {600, 100});
    s.h.StepFrames(1);
    EXPECT_FALSE(s.events->IsPointerOverObject(3));
    s.h.TouchUp(3, {600, 100});
    s.h.StepFrames(1);
    EXPECT_EQ(s.events->Pointer(3), nullptr);
}

TEST(EventSystem, ButtonsClickOnlyWhileInteractable) {
    struct Case {
        const char* name;
        void (*change)(engine::Button& b);
        int clicks;
    };
    const Case cases[] = {
        {"interactable", [](engine::Button&) {}, 1},
        {"switched off", [](engine::Button& b) { b.SetInteractable(false); }, 0},
        {"in a locked group",
         [](engine::Button& b) {
             // Locks the button through its parent, without touching the button itself; the panel
             // is there for this case.
             b.Owner().Parent()->AddComponent<engine::CanvasGroup>()->SetInteractable(false);
         },
         0},
        {"component disabled", [](engine::Button& b) { b.SetEnabled(false); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui_test::UiFixture f;
        SceneObject* panel = SceneObject::Create("panel", f.root);
        engine::RectTransform::Of(*panel);
        engine::Image* image = f.Box("button", {320, 568}, {100, 100}, panel);
        auto* button = image->Owner().AddComponent<engine::Button>();
        button->SetTargetGraphic(image);
        int clicks = 0;
        button->OnClick().AddListener([&] { ++clicks; });
        // Applied after the listener is attached and before the touch, so the cases differ only in
        // the button's state.
        c.change(*button);
        f.h.TouchDown(0, {320, 568});
        f.h.StepFrames(1);
        f.h.TouchUp(0, {320, 568});
        f.h.StepFrames(1);
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST(EventSystem, ButtonTintFollowsItsState) {
    ui_test::UiFixture f;
    engine::Image* image = f.Box("button", {320, 568}, {100, 100});
    auto* button = image->Owner().AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    engine::ColorBlock colors;
    // With no fade the tint has its final value as soon as the state changes and can be compared
    // without waiting.
    colors.fadeDuration = 0;
    button->SetColors(colors);
    f.h.TouchDown(0, {320, 568});
    f.h.StepFrames(1);
    EXPECT_EQ(image->FadeTint(), colors.pressed);
    f.h.TouchUp(0, {320, 568});
    f.h.StepFrames(1);
    EXPECT_EQ(image->FadeTint(), colors.normal);
    button->SetInteractable(false);
    EXPECT_EQ(image->FadeTint(), colors.disabled);
    // The graphic's own colour is left to code.
    EXPECT_EQ(image->GetColor(), engine::Color::White());
}
