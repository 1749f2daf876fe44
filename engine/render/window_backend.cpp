/*
 * Shows frames in an SDL window. The constructor checks for a display, opens the window and its
 * renderer, and throws a RenderError when it cannot. Present then runs each frame: it forwards
 * waiting events, draws the commands in list order, and frees the texture copies that the frame
 * did not use. Prepare supplies those copies from uploads, keyed by source texture and baked
 * effects, and its used mark tells Present which ones to keep.
 */
#include "engine/render/window_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "engine/render/render_error.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"

namespace engine {
namespace {
// Clamps first, then rounds to the nearest byte: 0.5 becomes 127.5 and so 128, while 1.7 becomes
// 255.
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// Asks SDL for a window only where a display is named: without one, its drivers report their
// own failures on the terminal ("XDG_RUNTIME_DIR is invalid…") before the game falls back to
// running headless. An X display without a Wayland one goes straight to X, so the Wayland
// driver does not complain on its way.
void ProbeDisplay() {
    if (IsSet("SDL_VIDEODRIVER")) {
        return;  // the driver was chosen by hand
    }
    const bool wayland = IsSet("WAYLAND_DISPLAY");
    if (!wayland && !IsSet("DISPLAY")) {
        throw RenderError("no display for a window: neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
    if (!wayland) {
        // SDL reads this hint while starting its video subsystem, so it must be set before
        // SDL_InitSubSystem.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
}
}  // namespace

// Both sizes are at least 1, which keeps the scale divisions below defined. The event translator
// gets the same size, so input and drawing share one coordinate space.
WindowBackend::WindowBackend(const std::string& title)
    : width(std::max(1, Screen::Width())),
      height(std::max(1, Screen::Height())),
      events(width, height) {
    ProbeDisplay();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw RenderError(std::string("no display for a window: ") + SDL_GetError());
    }
    std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // These drivers start without an error but put nothing on a display, so they count as having
    // none.
    if (driver == "dummy" || driver == "offscreen") {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw RenderError("no display for a window: the video driver is '" + std::string(driver) +
                          "'");
    }
    // Fit the reference screen into nine tenths of the display, never enlarged.
    float scale = 1;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        // For a 1080×1920 screen on a usable area of 1920×1040, the height decides: 1040 × 0.9 /
        // 1920 = 0.4875, a window of about 526×936.
        scale = std::min({1.0f, usable.w * 0.9f / width, usable.h * 0.9f / height});
    }
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              std::max(1, static_cast<int>(width * scale)),
                              std::max(1, static_cast<int>(height * scale)),
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    }
    if (!renderer) {
        // The message is copied before the cleanup calls, which could replace it. The cleanup is
        // done by hand because a constructor that throws never reaches its destructor.
        std::string why = SDL_GetError();
        if (window) {
            SDL_DestroyWindow(window);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw RenderError("cannot open a window: " + why);
    }
    // The renderer scales frames and maps mouse and touch positions back to screen pixels.
    SDL_RenderSetLogicalSize(renderer, width, height);
    // Applies to geometry drawn without a texture; textured geometry takes the blend mode that
    // Prepare sets on the texture.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // SDL reads this hint when a texture is created, so it has to precede the first Prepare.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    white = std::make_shared<Texture>(1, 1, "white");
    std::fill(white->MutablePixels().begin(), white->MutablePixels().end(), 255);
}

WindowBackend::~WindowBackend() {
    // Textures go before the renderer that owns them, since destroying the renderer would already
    // free them.
    for (auto& [key, upload] : uploads) {
        SDL_DestroyTexture(upload.texture);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowBackend::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        events.Forward(event);
    }
}

SDL_Texture* WindowBackend::Prepare(const std::shared_ptr<Texture>& source, UploadKey key) {
    Upload& upload = uploads[key];
    upload.used = true;
    // The key holds a bare address, which a new texture may reuse after the old one dies. The
    // expired weak pointer exposes that case, and the version exposes pixels changed in place.
    if (upload.texture && !upload.source.expired() && upload.version == source->Version()) {
        return upload.texture;
    }
    if (upload.texture) {
        SDL_DestroyTexture(upload.texture);
        upload.texture = nullptr;
    }
    upload.source = source;
    upload.version = source->Version();
    if (source->Width() <= 0 || source->Height() <= 0) {
        return nullptr;
    }
    // A copy, so that baking the effects leaves the source's own pixels alone.
    std::vector<std::uint8_t> pixels = source->Pixels();
    if (key.greyscale > 0 || key.addColor != 0) {
        float k = key.greyscale / 255.0f;
        float add[3] = {(key.addColor >> 16 & 255) / 255.0f, (key.addColor >> 8 & 255) / 255.0f,
                        (key.addColor & 255) / 255.0f};
        for (std::size_t i = 0; i < pixels.size(); i += 4) {
            float c[3];
            for (int j = 0; j < 3; ++j) {
                c[j] = std::min(1.0f, pixels[i + j] / 255.0f + add[j]);
            }
            // The add colour comes first, then the blend towards luminance; alpha is left as it
            // is. Pure red at full greyscale gives 0.299 in all three channels, byte 76.
            float grey = 0.299f * c[0] + 0.587f * c[1] + 0.114f * c[2];
            for (int j = 0; j < 3; ++j) {
                pixels[i + j] = ToByte(c[j] + (grey - c[j]) * k);
            }
        }
    }
    // RGBA32 means the byte order R, G, B, A on any machine, matching the four-byte steps above.
    upload.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       source->Width(), source->Height());
    if (upload.texture) {
        SDL_UpdateTexture(upload.texture, nullptr, pixels.data(), source->Width() * 4);
        SDL_SetTextureBlendMode(upload.texture, SDL_BLENDMODE_BLEND);
    }
    return upload.texture;
}

void WindowBackend::Present(const DrawList& list) {
    PumpEvents();
    for (auto& [key, upload] : uploads) {
        upload.used = false;
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, ToByte(list.clearColor.r), ToByte(list.clearColor.g),
                           ToByte(list.clearColor.b), 255);
    SDL_RenderClear(renderer);

    std::vector<SDL_Vertex> vertices;
    for (const DrawCommand& command : list.commands) {
        float grey = std::clamp(command.greyscale, 0.0f, 1.0f);
        // Effects are rounded to bytes so that nearly equal values share one upload: greyscale 0.5
        // becomes 128, and add colour (1, 0.5, 0) becomes 0xFF8000.
        UploadKey key{nullptr, static_cast<int>(std::lround(grey * 255)),
                      static_cast<std::uint32_t>(ToByte(command.addColor.r)) << 16 |
                          static_cast<std::uint32_t>(ToByte(command.addColor.g)) << 8 |
                          ToByte(command.addColor.b)};
        bool effects = key.greyscale > 0 || key.addColor != 0;
        SDL_Texture* texture = nullptr;
        if (command.texture) {
            key.texture = command.texture.get();
            texture = Prepare(command.texture, key);
        } else if (effects) {
            key.texture = white.get();
            texture = Prepare(white, key);
        }
        vertices.clear();
        for (const Vertex& v : command.vertices) {
            Color c = v.color;
            // The vertex colour multiplies the texel, so a coloured tint would bring colour back
            // into a grey texture unless it is greyed too.
            if (key.greyscale > 0) {
                float g = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
                c = {c.r + (g - c.r) * grey, c.g + (g - c.g) * grey, c.b + (g - c.b) * grey, c.a};
            }
            // SDL counts y downwards from the top, the engine upwards from the bottom, so both
            // position and texture coordinate are flipped.
            vertices.push_back({{v.position.x, static_cast<float>(height) - v.position.y},
                                {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)},
                                {v.uv.x, 1 - v.uv.y}});
        }
        if (command.clip) {
            const Rect& r = *command.clip;
            // Clamped before the cast, so a broken rect cannot overflow it.
            auto whole = [](float v) {
                return std::isfinite(v) ? static_cast<int>(std::clamp(v, -1e6f, 1e6f)) : 0;
            };
            // SDL wants the upper edge: with a height of 100, a YMax of 30 gives y = 70.
            SDL_Rect clip{whole(std::floor(r.x)), whole(std::floor(height - r.YMax())),
                          whole(std::ceil(r.width)), whole(std::ceil(r.height))};
            SDL_RenderSetClipRect(renderer, &clip);
        } else {
            SDL_RenderSetClipRect(renderer, nullptr);
        }
        // Without an index list SDL takes the vertices in threes, each three a triangle.
        SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                           nullptr, 0);
    }
    SDL_RenderPresent(renderer);

    // Textures that no frame drew this time (gone, changed effects) are given back.
    for (auto it = uploads.begin(); it != uploads.end();) {
        if (!it->second.used) {
            SDL_DestroyTexture(it->second.texture);
            it = uploads.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
