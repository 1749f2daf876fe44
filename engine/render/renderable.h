#pragma once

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
};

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
