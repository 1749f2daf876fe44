#pragma once

#include "engine/render/draw_list.h"

namespace engine {

// Where frames go: headless (nothing, for tests), software (pixels, PNG) or a window.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // Shows one frame's draw list; called once per frame in the render phase.
    virtual void Present(const DrawList& list) = 0;
};

}  // namespace engine
