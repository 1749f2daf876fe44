#pragma once

#include <memory>

#include "engine/render/draw_list.h"
#include "engine/render/render_backend.h"

namespace engine {

class Runtime;

// The frame's drawing, in the render phase: gathers the registered renderables, sorts them
// (cameras by depth, each clearing its viewport first, then the overlays), lets each emit its
// triangles into one draw list and hands that to the backend. Items drawn through a camera are
// clipped to its viewport; items whose camera is off are not drawn. The draw observers on a
// camera item's object hear of each drawing just before and after it.
class RenderSystem {
public:
    // Headless when no backend is given.
    explicit RenderSystem(Runtime& runtime, std::unique_ptr<RenderBackend> backend = nullptr);
    RenderSystem(const RenderSystem&) = delete;
    ~RenderSystem();

    RenderBackend& Backend() { return *backend; }
    void SetBackend(std::unique_ptr<RenderBackend> next);

    // What one frame draws now; a renderable that throws is logged and left out.
    static void BuildDrawList(DrawList& out);

private:
    Runtime& runtime;
    std::unique_ptr<RenderBackend> backend;
    DrawList frame;
    int systemId;
};

}  // namespace engine
