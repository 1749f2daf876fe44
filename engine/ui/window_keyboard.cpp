/*
 * Turns SDL window events into UI input. Text and editing keys go straight to Keyboard, while each
 * mouse motion is stored in a file-wide position that a later wheel event reads as its place.
 * Events of other types are ignored.
 */
#include "engine/ui/window_keyboard.h"

#include <SDL.h>

#include <optional>
#include <string>

#include "engine/render/screen.h"
#include "engine/ui/keyboard.h"
#include "engine/ui/scroll_wheel.h"

namespace engine {
namespace {
constexpr float kPixelsPerNotch = 30;

// The mouse in screen pixels (origin lower-left), from the last motion the window reported.
Vec2 mouse;

std::optional<EditKey> EditKeyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE:
            return EditKey::Backspace;
        case SDLK_DELETE:
            return EditKey::Delete;
        case SDLK_LEFT:
            return EditKey::Left;
        case SDLK_RIGHT:
            return EditKey::Right;
        case SDLK_HOME:
            return EditKey::Home;
        case SDLK_END:
            return EditKey::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return EditKey::Submit;
        default:
            return std::nullopt;
    }
}
}  // namespace

void ForwardWindowKeyboard(const SDL_Event& event) {
    switch (event.type) {
        case SDL_TEXTINPUT:
            Keyboard::InjectText(event.text.text);
            break;
        case SDL_KEYDOWN:
            // A held Ctrl+V pastes once: its repeats fall to the branch below, where V is no
            // editing key and nothing is injected.
            if (event.key.keysym.sym == SDLK_v && (event.key.keysym.mod & KMOD_CTRL) &&
                !event.key.repeat) {
                // The field filters pasted text like typed text.
                if (char* text = SDL_GetClipboardText()) {
                    Keyboard::InjectText(text);
                    // SDL hands over the clipboard string, so it is released with SDL's own free.
                    SDL_free(text);
                }
            } else if (std::optional<EditKey> key = EditKeyOf(event.key.keysym.sym)) {
                // Repeats do pass here, so a held Backspace keeps deleting.
                Keyboard::InjectKey(*key);
            }
            break;
        case SDL_MOUSEMOTION:
            // SDL counts y from the top: on a screen 720 high, 100 becomes 620.
            mouse = {static_cast<float>(event.motion.x),
                     static_cast<float>(Screen::Height()) - static_cast<float>(event.motion.y)};
            break;
        case SDL_MOUSEWHEEL: {
            // A flipped device reports the opposite sign. One notch up, 1 normally or -1 flipped,
            // gives -30 either way.
            float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            // Wheel up shows what is above: the content moves down; wheel right moves it left.
            ScrollWheel::Inject(mouse, {-event.wheel.preciseX * sign * kPixelsPerNotch,
                                        -event.wheel.preciseY * sign * kPixelsPerNotch});
            break;
        }
        default:
            break;
    }
}

}  // namespace engine
