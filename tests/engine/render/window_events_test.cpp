/*
 * Feeds hand-made SDL events to WindowEvents and checks what the game sees of them one frame
 * later: touches, the back key, pauses and the quit request. The functions at the top build the
 * events, and the fixture's After forwards a batch, steps the harness and returns the touches.
 * State such as held fingers and focus carries over from one After call to the next within a test,
 * so the order of the calls matters.
 */
#include "engine/render/window_events.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/component.h"
#include "engine/core/input.h"
#include "engine/core/scene_object.h"
#include "engine/testing/harness.h"

namespace engine {
namespace {

// Window size in pixels. Expected positions follow from it: the mouse's y is taken from 1136, and
// finger fractions are scaled by both sides.
constexpr int kWidth = 640, kHeight = 1136;

// `which` tells a real mouse from the copy SDL makes of a finger, which carries SDL_TOUCH_MOUSEID.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// No button mask is filled in, so whether a motion counts as a drag has to follow from the button
// events sent before it.
SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1, with y growing downwards.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// A nonzero `repeat` marks the key-downs sent while a key is held.
SDL_Event Key(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat;
    return e;
}

SDL_Event Window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// Writes down each pause (true) and resume (false) in order. The vector belongs to the test; the
// component only points to it.
struct PauseRecorder : Component {
    explicit PauseRecorder(std::vector<bool>* seen) : seen(seen) {}
    void OnApplicationPause(bool paused) override { seen->push_back(paused); }
    std::vector<bool>* seen;
};

struct WindowEventsTest : ::testing::Test {
    testing::Harness h;
    WindowEvents events{kWidth, kHeight};

    // What the next frame's input sees after `sent`.
    const std::vector<Touch>& After(std::initializer_list<SDL_Event> sent) {
        for (const SDL_Event& e : sent) {
            events.Forward(e);
        }
        // The whole batch is forwarded before the one frame, so several events can land in the
        // same frame. The tests finish reading the returned list before they call After again.
        h.StepFrames(1);
        return Input::Touches();
    }
};

TEST_F(WindowEventsTest, TheMouseIsOneFingerWithTheOriginAtTheBottom) {
    // Motion without the button held is no touch; the right button is none either.
    EXPECT_TRUE(
        After({MouseMotion(10, 10), MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, 0, SDL_BUTTON_RIGHT)})
            .empty());
    // 36 pixels below the top edge is 1136 - 36 = 1100 above the bottom.
    const std::vector<Touch>& down = After({MouseButton(SDL_MOUSEBUTTONDOWN, 100, 36)});
    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(down[0].phase, TouchPhase::Began);
    EXPECT_EQ(down[0].position, (Vec2{100, 1100}));
    // Going from y = 36 to 136 moves down the screen, so with the origin at the bottom the delta
    // is -100.
    const std::vector<Touch>& moved = After({MouseMotion(130, 136)});
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].phase, TouchPhase::Moved);
    EXPECT_EQ(moved[0].deltaPosition, (Vec2{30, -100}));
    const std::vector<Touch>& up = After({MouseButton(SDL_MOUSEBUTTONUP, 130, 136)});
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(up[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(After({MouseMotion(200, 200)}).empty());
}

TEST_F(WindowEventsTest, FingersAreTouchesAndTheirMouseCopiesAreDropped) {
    // The first finger lands at 0.5 * 640 = 320 and 1136 - 0.25 * 1136 = 852; the second, at the
    // bottom left, at (0, 0). The mouse event is the first finger's copy at the same spot, and
    // must not become a third touch.
    const std::vector<Touch>& two =
        After({Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f), Finger(SDL_FINGERDOWN, 78, 0, 1),
               MouseButton(SDL_MOUSEBUTTONDOWN, 320, 284, SDL_TOUCH_MOUSEID)});
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].fingerId, 0);
    EXPECT_EQ(two[0].position, (Vec2{320, 852}));
    EXPECT_EQ(two[1].fingerId, 1);
    EXPECT_EQ(two[1].position, (Vec2{0, 0}));

    // The first finger lifts; a new one takes the lowest free id.
    After({Finger(SDL_FINGERUP, 77, 0.5f, 0.25f)});
    // Touches are listed by when they began, not by id: the finger still down keeps id 1 and comes
    // first, and the new one gets the freed id 0 but comes second.
    const std::vector<Touch>& again = After({Finger(SDL_FINGERDOWN, 90, 1, 0)});
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[0].fingerId, 1);
    EXPECT_EQ(again[1].fingerId, 0);
    EXPECT_EQ(again[1].phase, TouchPhase::Began);
    EXPECT_EQ(again[1].position, (Vec2{640, 1136}));

    // A finger lifted that was never down here makes no touch, so none is left hanging.
    After({Finger(SDL_FINGERUP, 78, 0, 1), Finger(SDL_FINGERUP, 90, 1, 0)});
    EXPECT_TRUE(After({Finger(SDL_FINGERUP, 12345, 0.5f, 0.5f)}).empty());
}

TEST_F(WindowEventsTest, EscapeIsTheBackKeyAndFocusPausesAndResumes) {
    After({Key(SDL_KEYDOWN, SDL_SCANCODE_A)});
    EXPECT_FALSE(Input::BackKey());
    After({Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE)});
    EXPECT_TRUE(Input::BackKeyDown());
    // A repeat keeps the key held but is no new press.
    After({Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, 1)});
    EXPECT_TRUE(Input::BackKey());
    EXPECT_FALSE(Input::BackKeyDown());
    // Release Escape first, so that the Android-style back key below counts as a fresh press.
    After({Key(SDL_KEYUP, SDL_SCANCODE_ESCAPE)});
    EXPECT_TRUE(Input::BackKeyUp());
    After({Key(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK)});
    EXPECT_TRUE(Input::BackKeyDown());

    std::vector<bool> pauses;
    SceneObject::Create("app")->AddComponent<PauseRecorder>(&pauses);
    // The first focus of a new window is no resume; a second loss is no second pause.
    After({Window(SDL_WINDOWEVENT_FOCUS_GAINED), Window(SDL_WINDOWEVENT_FOCUS_LOST),
           Window(SDL_WINDOWEVENT_FOCUS_LOST)});
    // Of these four focus events two count: the first loss gives true, this gain gives false.
    After({Window(SDL_WINDOWEVENT_FOCUS_GAINED)});
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));

    // Closing pauses first, so what the game keeps on pause is saved, then quits; the focus
    // the closing window gives back is no resume.
    After({Window(SDL_WINDOWEVENT_CLOSE), Window(SDL_WINDOWEVENT_FOCUS_GAINED)});
    EXPECT_EQ(pauses, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(h.GetRuntime().IsQuitRequested());
}

TEST_F(WindowEventsTest, ClosingAPausedWindowQuitsWithoutASecondPause) {
    std::vector<bool> pauses;
    SceneObject::Create("app")->AddComponent<PauseRecorder>(&pauses);
    // The loss of focus has already paused the game, so the close adds no second entry. SDL sends
    // SDL_QUIT after the last window closes, and that must not pause again either.
    After({Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_CLOSE), SDL_Event{SDL_QUIT}});
    EXPECT_EQ(pauses, std::vector<bool>{true});
    EXPECT_TRUE(h.GetRuntime().IsQuitRequested());
}

}  // namespace
}  // namespace engine
