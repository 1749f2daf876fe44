/*
 * Decodes image bytes with SDL_image, converts the surface to one fixed byte order and copies it
 * into tightly packed rows. A failure at any step returns nothing, and the owning pointers free
 * the surfaces on every path.
 */
#include "engine/net/image_decoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <cstring>
#include <memory>

namespace engine {
namespace {

// Server images are banners and cards; anything beyond this is refused before
// its pixels are allocated.
constexpr int kMaxSide = 16384;

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace

std::optional<TextureData> DecodeImage(std::span<const std::uint8_t> bytes) {
    // SDL takes the size as an int, so a larger buffer has to be turned away before the cast.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        return std::nullopt;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (stream == nullptr) {
        return std::nullopt;
    }
    // IMG_Load_RW closes the stream itself, even when decoding fails, so no path here frees it.
    const SurfacePtr decoded(IMG_Load_RW(stream, /*freesrc=*/1));
    if (!decoded || decoded->w <= 0 || decoded->h <= 0 || decoded->w > kMaxSide ||
        decoded->h > kMaxSide) {
        return std::nullopt;
    }
    // RGBA32 means the bytes R, G, B, A in memory on either endianness.
    const SurfacePtr rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        return std::nullopt;
    }

    TextureData texture;
    texture.width = rgba->w;
    texture.height = rgba->h;
    const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    texture.rgba.resize(rowBytes * static_cast<std::size_t>(rgba->h));
    if (SDL_LockSurface(rgba.get()) != 0) {
        return std::nullopt;
    }
    const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        // SDL may pad its rows, so the source advances by pitch and the target by rowBytes: 400
        // bytes for a row of 100 pixels.
        std::memcpy(texture.rgba.data() + rowBytes * static_cast<std::size_t>(y),
                    pixels + static_cast<std::size_t>(rgba->pitch) * static_cast<std::size_t>(y),
                    rowBytes);
    }
    SDL_UnlockSurface(rgba.get());
    return texture;
}

}  // namespace engine
