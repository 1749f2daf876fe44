#pragma once

#include <cstdint>

#include "engine/render/draw_list.h"

namespace engine {

class Camera;

// Where a renderable sorts among the others of a frame. Screen-space overlay canvases draw
// after everything drawn through cameras, by sorting order. Through a camera (cameras by depth),
// items sort by sorting layer position, then sorting order, then farther first.
struct RenderKey {
    bool overlay = false;
    float cameraDepth = 0;
    int sortingLayerPosition = 0;  // index in SortingLayers' declared order
    int sortingOrder = 0;
    float distance = 0;  // from the camera, farther draws first
    // Members of a sorting group carry the group's layer, order and distance above and their
    // own below, so that the group's renderers draw together, ordered among themselves.
    std::uint64_t sortingGroup = 0;  // 0 outside any group
    int innerSortingLayerPosition = 0;
    int innerSortingOrder = 0;
    float innerDistance = 0;
};

// Whether `a` draws before (behind) `b`. Equal keys give false either way: callers sort
// stably, so ties keep registration order.
bool DrawsBefore(const RenderKey& a, const RenderKey& b);

// Something that draws: a canvas, a sprite renderer. Renderables register themselves while
// enabled; the render system sorts them by key and asks each to emit its triangles.
class Renderable {
public:
    virtual ~Renderable();
    virtual RenderKey SortKey() const = 0;
    // The camera that draws this item (null for an overlay).
    virtual Camera* RenderCamera() const = 0;
    virtual void Emit(DrawList& out) const = 0;

    static void Register(Renderable& r);
    static void Unregister(Renderable& r);
};

}  // namespace engine
