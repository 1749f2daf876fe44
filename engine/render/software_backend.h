#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/render/render_backend.h"
#include "engine/render/texture.h"

namespace engine {

// Rasterises every frame on the CPU at the screen's size; needs no display. The last frame
// can be read back or written as a PNG screenshot.
class SoftwareBackend : public RenderBackend {
public:
    void Present(const DrawList& list) override;
    // The last frame, row 0 at the top of the screen; empty before the first.
    const Texture& Frame() const { return frame; }
    // A pixel of the last frame in screen pixels (origin lower-left); throws RenderError
    // outside the frame.
    Color PixelAt(int x, int y) const;
    // Throws RenderError when there is no frame yet or the file cannot be written.
    void SaveScreenshot(const std::string& path) const;

private:
    Texture frame{0, 0, "frame"};
};

}  // namespace engine
