#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_backend.h"
#include "engine/render/texture.h"

namespace engine {

// Rasterises frames on the CPU at the screen's size; needs no display. The last frame can be
// read back or written as a PNG screenshot. It keeps each presented frame's draw list and
// rasterises it only when the frame is looked at: a drive or a test that steps a minute of
// play for a few shots and pixels draws those frames, not every one. The list holds its
// textures and masks, so what it draws is the frame as presented.
class SoftwareBackend : public RenderBackend {
public:
    void Present(const DrawList& list) override;
    // The last frame, row 0 at the top of the screen; empty before the first.
    const Texture& Frame() const;
    // A pixel of the last frame in screen pixels (origin lower-left); throws RenderError
    // outside the frame.
    Color PixelAt(int x, int y) const;
    // Throws RenderError when there is no frame yet or the file cannot be written.
    void SaveScreenshot(const std::string& path) const;

private:
    // Kept by KeepFrame, on the storage of the frames before.
    DrawList presented;
    int presentedWidth = 0, presentedHeight = 0;
    mutable bool drawn = true;
    mutable Texture frame{0, 0, "frame"};
    mutable std::vector<std::uint8_t> maskCoverage;  // kept, as a full-screen mask is large
};

}  // namespace engine
