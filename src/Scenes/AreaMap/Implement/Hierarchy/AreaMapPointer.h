#pragma once

#include "engine/ui/event_system.h"
#include "engine/ui/pointer_event.h"

namespace Zavel::Scenes::AreaMap {

// Past the event system's threshold from the press, also where nothing took the drag: the
// player scrolled the map across an icon.
inline bool IsDrag(const engine::PointerEvent& event) {
    if (event.dragging) {
        return true;
    }
    const engine::EventSystem* events = engine::EventSystem::Current();
    const float threshold = events ? static_cast<float>(events->DragThreshold()) : 0.0f;
    const float dx = event.position.x - event.pressPosition.x;
    const float dy = event.position.y - event.pressPosition.y;
    return dx * dx + dy * dy > threshold * threshold;
}

}  // namespace Zavel::Scenes::AreaMap
