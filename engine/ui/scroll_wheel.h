#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

// Scroll-wheel movement at a screen point, for the scroll handlers under it. Backends inject it
// from any thread; the event system delivers it in the next frame's input phase.
class ScrollWheel {
public:
    struct Event {
        Vec2 position;
        Vec2 delta;  // how far the content under it moves, in screen pixels, y up
    };

    static void Inject(Vec2 position, Vec2 delta);
    static std::vector<Event> Drain();
};

}  // namespace engine
