/*
 * Orders renderables for drawing by comparing their keys, and passes registration on to
 * RenderRegistry, which a renderable leaves at the latest when it is destroyed.
 */
#include "engine/render/renderable.h"

#include <cmath>
#include <tuple>

#include "engine/render/render_registry.h"

namespace engine {

Renderable::~Renderable() {
    Unregister(*this);
}

void Renderable::Register(Renderable& r) {
    RenderRegistry::Add(r);
}
void Renderable::Unregister(Renderable& r) {
    RenderRegistry::Remove(r);
}

bool DrawsBefore(const RenderKey& a, const RenderKey& b) {
    // The flags differ here, so a draws first exactly when b is the overlay.
    if (a.overlay != b.overlay) {
        return b.overlay;
    }
    if (a.overlay) {
        // Overlays compare by this field alone; any depth, layer or group in their keys has no
        // effect.
        return a.sortingOrder < b.sortingOrder;
    }
    // Distances are negated so that the farther item compares smaller and draws first.
    return std::tuple(a.cameraDepth, a.sortingLayerPosition, a.sortingOrder, -a.distance,
                      a.sortingGroup, a.innerSortingLayerPosition, a.innerSortingOrder,
                      -a.innerDistance) < std::tuple(b.cameraDepth, b.sortingLayerPosition,
                                                     b.sortingOrder, -b.distance, b.sortingGroup,
                                                     b.innerSortingLayerPosition,
                                                     b.innerSortingOrder, -b.innerDistance);
}

}  // namespace engine
