#include "engine/ui/raycast_hit.h"

namespace engine {

bool HitsAbove(const RaycastHit& a, const RaycastHit& b) {
    if (DrawsBefore(b.key, a.key)) {
        return true;
    }
    if (DrawsBefore(a.key, b.key)) {
        return false;
    }
    // Equal keys draw in registration order, and a canvas draws its tree in order.
    if (a.drawIndex != b.drawIndex) {
        return a.drawIndex > b.drawIndex;
    }
    return a.depth > b.depth;
}

}  // namespace engine
