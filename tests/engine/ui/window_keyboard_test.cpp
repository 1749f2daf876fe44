/*
 * Forwards hand-made SDL events through WindowEvents and reads what arrives in the Keyboard and
 * ScrollWheel queues. The fixture supplies the event system, which has to be enabled for typed
 * text to be queued.
 */
#include "engine/ui/window_keyboard.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/render/window_events.h"
#include "engine/ui/keyboard.h"
#include "engine/ui/scroll_wheel.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

SDL_Event TextInput(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The event starts zeroed and the last byte is left alone, so the text stays terminated even
    // when it is cut.
    std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    return e;
}

SDL_Event KeyDown(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    return e;
}

SDL_Event Motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event Wheel(float x, float y) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseX = x;
    e.wheel.preciseY = y;
    return e;
}

}  // namespace

TEST(WindowKeyboard, TypedTextKeysAndTheWheelReachTheUiWhileAnEventSystemRuns) {
    ui_test::UiFixture f;
    engine::WindowEvents window(640, 1136);
    for (const SDL_Event& e : {TextInput("\xE3\x81\x82"
                                         "b"),
                               KeyDown(SDLK_BACKSPACE), KeyDown(SDLK_a), KeyDown(SDLK_RETURN),
                               Motion(100, 136), Wheel(0, -2)}) {
        // The motion goes before the wheel event, which carries no position here; the wheel entry
        // takes the last pointer position.
        window.Forward(e);
    }
    std::vector<engine::Keyboard::Event> keys = engine::Keyboard::Drain();
    // The text, Backspace and Return give one entry each. SDLK_a gives none, because letters
    // arrive as text input and would otherwise count twice.
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_TRUE(keys[0].isText);
    EXPECT_EQ(keys[0].text,
              "\xE3\x81\x82"
              "b");
    EXPECT_FALSE(keys[1].isText);
    EXPECT_EQ(keys[1].key, engine::EditKey::Backspace);
    EXPECT_EQ(keys[2].key, engine::EditKey::Submit);
    std::vector<engine::ScrollWheel::Event> wheel = engine::ScrollWheel::Drain();
    ASSERT_EQ(wheel.size(), 1u);
    // SDL measures y down from the top and the UI up from the bottom: 1136 - 136 = 1000.
    ui_test::ExpectNear(wheel[0].position, {100, 1000});
    // Two notches down move the content up, to what lies below.
    ui_test::ExpectNear(wheel[0].delta, {0, 60});

    f.events->SetEnabled(false);
    window.Forward(TextInput("x"));
    EXPECT_TRUE(engine::Keyboard::Drain().empty());
}
