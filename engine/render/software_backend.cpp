#include "engine/render/software_backend.h"

#include "engine/render/render_error.h"
#include "engine/render/screen.h"
#include "engine/render/software_rasterizer.h"
#include "engine/render/texture_codec.h"

namespace engine {

void SoftwareBackend::Present(const DrawList& list) {
    int w = std::max(0, Screen::Width()), h = std::max(0, Screen::Height());
    if (frame.Width() != w || frame.Height() != h) {
        frame = Texture(w, h, "frame");
    }
    Rasterize(list, frame);
}

Color SoftwareBackend::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= frame.Width() || y >= frame.Height()) {
        throw RenderError("the pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                          ") lies outside the frame");
    }
    const std::uint8_t* p =
        frame.Pixels().data() +
        (static_cast<std::size_t>(frame.Height() - 1 - y) * frame.Width() + x) * 4;
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void SoftwareBackend::SaveScreenshot(const std::string& path) const {
    if (frame.Width() == 0 || frame.Height() == 0) {
        throw RenderError("no frame has been drawn to write to '" + path + "'");
    }
    SavePng(frame, path);
}

}  // namespace engine
