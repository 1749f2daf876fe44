#pragma once

#include <cstdint>
#include <map>

union SDL_Event;

namespace engine {

class Runtime;

// Turns a desktop window's events into the game's input, as on the phone: the left mouse
// button and each touch finger as touches (screen pixels, origin lower-left), Escape and the
// Android back key as the back key, focus lost and regained as the application's pause and
// resume, closing the window as leaving the app (StopAfterPause). Positions arrive in the window's
// logical pixels.
class WindowEvents {
public:
    WindowEvents(int screenWidth, int screenHeight) : width(screenWidth), height(screenHeight) {}

    void Forward(const SDL_Event& event);

    // Another layer's share of the events, called for each one after the above: the UI takes
    // typed text, editing keys and the wheel from here. Null removes it.
    using Forwarder = void (*)(const SDL_Event& event);
    static void SetForwarder(Forwarder forwarder);

private:
    int fingerFor(std::int64_t device);
    void close(Runtime& runtime);

    int width, height;
    std::map<std::int64_t, int> fingers;  // SDL finger (or the mouse) → touch id
    bool mouseDown = false;
    bool paused = false;
    bool closing = false;
};

}  // namespace engine
