/*
 * Stores what each Present hands over and defers rasterising to the first Frame call after it,
 * whose result is reused until the next Present. PixelAt and SaveScreenshot both go through Frame,
 * so they trigger that work too.
 */
#include "engine/render/software_backend.h"

#include "engine/render/kept_frame.h"
#include "engine/render/render_error.h"
#include "engine/render/screen.h"
#include "engine/render/software_rasterizer.h"
#include "engine/render/texture_codec.h"

namespace engine {

void SoftwareBackend::Present(const DrawList& list) {
    KeepFrame(list, presented);
    // The size is taken now, so a later screen change does not affect this frame; negative sizes
    // become 0.
    presentedWidth = std::max(0, Screen::Width());
    presentedHeight = std::max(0, Screen::Height());
    drawn = false;
}

const Texture& SoftwareBackend::Frame() const {
    if (!drawn) {
        // Reallocates only on a size change; Rasterize clears old pixels.
        if (frame.Width() != presentedWidth || frame.Height() != presentedHeight) {
            frame = Texture(presentedWidth, presentedHeight, "frame");
        }
        Rasterize(presented, frame, maskCoverage);
        drawn = true;
    }
    return frame;
}

Color SoftwareBackend::PixelAt(int x, int y) const {
    const Texture& shown = Frame();
    if (x < 0 || y < 0 || x >= shown.Width() || y >= shown.Height()) {
        throw RenderError("the pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                          ") lies outside the frame");
    }
    const std::uint8_t* p =
        shown.Pixels().data() +
        (static_cast<std::size_t>(shown.Height() - 1 - y) * shown.Width() + x) * 4;
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void SoftwareBackend::SaveScreenshot(const std::string& path) const {
    const Texture& shown = Frame();
    if (shown.Width() == 0 || shown.Height() == 0) {
        throw RenderError("no frame has been drawn to write to '" + path + "'");
    }
    SavePng(shown, path);
}

}  // namespace engine
