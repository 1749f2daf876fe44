#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/render_backend.h"
#include "engine/render/window_events.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Texture;

// A desktop window showing the frames through SDL's renderer, scaled to fit the display.
// Each frame it also forwards the window's events to the game's input (WindowEvents).
// Greyscale and add colour are baked into texture copies, so they act on the texels before
// the vertex colour (exact for white and grey tints).
class WindowBackend : public RenderBackend {
public:
    // Throws RenderError when there is no display to open a window on.
    explicit WindowBackend(const std::string& title);
    WindowBackend(const WindowBackend&) = delete;
    ~WindowBackend() override;

    void Present(const DrawList& list) override;

private:
    struct Upload {
        std::weak_ptr<Texture> source;
        std::uint64_t version = 0;
        SDL_Texture* texture = nullptr;
        bool used = false;
    };
    // A texture as uploaded for one set of effects.
    struct UploadKey {
        const Texture* texture;
        int greyscale;           // 0–255
        std::uint32_t addColor;  // packed rgb, 8 bits each
        auto operator<=>(const UploadKey&) const = default;
    };

    void PumpEvents();
    SDL_Texture* Prepare(const std::shared_ptr<Texture>& texture, UploadKey key);

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    int width, height;
    std::shared_ptr<Texture> white;
    std::map<UploadKey, Upload> uploads;
    WindowEvents events;
};

}  // namespace engine
