#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class SceneObject;

// What the 2D physics offers the event system: the objects whose enabled colliders contain a
// world point, on the layers of `layerMask` (bit n: layer n). The physics installs one.
class ColliderPicker {
public:
    virtual ~ColliderPicker() = default;
    // The list stays the picker's, valid until its next pick: a touch each frame then
    // allocates nothing.
    virtual const std::vector<SceneObject*>& Pick(Vec2 worldPoint,
                                                  std::uint32_t layerMask) const = 0;

    // Null uninstalls. The picker must outlive its installation.
    static void Install(const ColliderPicker* picker);
    static const ColliderPicker* Installed();
};

}  // namespace engine
