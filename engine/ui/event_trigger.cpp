#include "engine/ui/event_trigger.h"

namespace engine {

void EventTrigger::AddCallback(Kind kind, Callback callback) {
    entries.push_back({kind, std::move(callback)});
}

void EventTrigger::run(Kind kind, PointerEvent& event) {
    // A callback may add or clear callbacks: run those present at the start.
    const std::vector<Entry> now = entries;
    for (const Entry& e : now) {
        if (e.kind == kind && e.callback) {
            e.callback(event);
        }
    }
}

}  // namespace engine
