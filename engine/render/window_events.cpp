#include "engine/render/window_events.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>

#include "engine/core/input.h"
#include "engine/core/runtime.h"
#include "engine/core/stop_after_pause.h"

namespace engine {
namespace {
// The mouse shares the finger table under an id no touch device uses.
constexpr std::int64_t kMouseDevice = -1;

std::atomic<WindowEvents::Forwarder> forwarder{nullptr};
}  // namespace

void WindowEvents::SetForwarder(Forwarder f) {
    forwarder = f;
}

int WindowEvents::fingerFor(std::int64_t device) {
    if (auto it = fingers.find(device); it != fingers.end()) {
        return it->second;
    }
    // The lowest free id, as a device numbers its fingers.
    int id = 0;
    while (std::any_of(fingers.begin(), fingers.end(),
                       [&](const auto& f) { return f.second == id; })) {
        ++id;
    }
    fingers[device] = id;
    return id;
}

void WindowEvents::close(Runtime& runtime) {
    if (closing) {
        return;
    }
    closing = true;
    // A window that lost its focus has paused the game already.
    if (paused) {
        runtime.Quit();
    } else {
        paused = true;
        StopAfterPause(runtime);
    }
}

void WindowEvents::Forward(const SDL_Event& event) {
    if (Forwarder f = forwarder) {
        f(event);
    }
    Runtime& runtime = Runtime::Current();
    auto flip = [&](float x, float y) { return Vec2{x, static_cast<float>(height) - y}; };
    switch (event.type) {
        case SDL_QUIT:
            close(runtime);
            break;
        case SDL_WINDOWEVENT:
            // Only a resume after a pause: the first focus of a new window is no resume.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && !paused) {
                paused = true;
                runtime.SetApplicationPaused(true);
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && paused && !closing) {
                paused = false;
                runtime.SetApplicationPaused(false);
            } else if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                close(runtime);
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (!event.key.repeat && (event.key.keysym.scancode == SDL_SCANCODE_ESCAPE ||
                                      event.key.keysym.scancode == SDL_SCANCODE_AC_BACK)) {
                Input::InjectBackKey(event.type == SDL_KEYDOWN);
            }
            break;
        // Mouse events that SDL makes up from touches are dropped: the touches come themselves.
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT &&
                !mouseDown) {
                mouseDown = true;
                Input::InjectTouch(
                    fingerFor(kMouseDevice), TouchPhase::Began,
                    flip(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID && mouseDown) {
                Input::InjectTouch(
                    fingerFor(kMouseDevice), TouchPhase::Moved,
                    flip(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT &&
                mouseDown) {
                mouseDown = false;
                Input::InjectTouch(
                    fingerFor(kMouseDevice), TouchPhase::Ended,
                    flip(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
                fingers.erase(kMouseDevice);
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions come normalised to the logical screen.
            Vec2 at = flip(event.tfinger.x * static_cast<float>(width),
                           event.tfinger.y * static_cast<float>(height));
            // A finger lifted that never came down here (pressed before the window had
            // focus) is nothing to the game: as a touch of its own it would never end.
            if (event.type == SDL_FINGERUP && !fingers.contains(event.tfinger.fingerId)) {
                break;
            }
            int id = fingerFor(event.tfinger.fingerId);
            TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                               : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                            : TouchPhase::Moved;
            Input::InjectTouch(id, phase, at);
            if (phase == TouchPhase::Ended) {
                fingers.erase(event.tfinger.fingerId);
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace engine
