#pragma once

#include "engine/render/render_backend.h"

namespace engine {

// Draws nothing and keeps the last frame's draw list, so tests can read what would be drawn.
class HeadlessBackend : public RenderBackend {
public:
    void Present(const DrawList& list) override;
    const DrawList& LastDrawList() const { return last; }

private:
    DrawList last;
};

}  // namespace engine
