#pragma once

#include <string>
#include <vector>

#include "engine/ui/event_handlers.h"

namespace engine {

// Typed text and editing keys on their way to the selected input field. Backends inject them
// from any thread (committed composition and pasted text arrive as text, like typing); the
// event system delivers them in the next frame's input phase.
class Keyboard {
public:
    struct Event {
        bool isText;
        std::string text;  // UTF-8, for text
        EditKey key;       // for keys
    };

    static void InjectText(std::string utf8);
    static void InjectKey(EditKey key);
    // Takes every queued event, oldest first.
    static std::vector<Event> Drain();
};

}  // namespace engine
