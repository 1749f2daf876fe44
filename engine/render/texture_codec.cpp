#include "engine/render/texture_codec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>

#include "engine/render/render_error.h"

namespace engine {
namespace {
// Larger than any texture the game loads; refusing earlier keeps a corrupt header from
// asking for gigabytes.
constexpr int kMaxSide = 16384;

// The size a PNG declares in its header chunk, read before decoding: the decoder allocates
// (and clears) the whole image before it reads a single row.
std::optional<std::pair<std::uint32_t, std::uint32_t>> DeclaredPngSize(
    std::span<const std::uint8_t> bytes) {
    constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() < 24 ||
        !std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin()) ||
        std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) {
        return std::nullopt;
    }
    auto bigEndian = [&](std::size_t at) {
        return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 |
               std::uint32_t{bytes[at + 2]} << 8 | std::uint32_t{bytes[at + 3]};
    };
    return std::pair{bigEndian(16), bigEndian(20)};
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
}  // namespace

TexturePtr DecodeTexture(std::span<const std::uint8_t> bytes, std::string name) {
    auto fail = [&](const std::string& why) {
        return RenderError("cannot decode the image '" + name + "': " + why);
    };
    if (bytes.empty()) {
        throw fail("no bytes");
    }
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        throw fail("too many bytes");
    }
    if (auto size = DeclaredPngSize(bytes);
        size && (size->first > std::uint32_t{kMaxSide} || size->second > std::uint32_t{kMaxSide})) {
        throw fail("its declared size " + std::to_string(size->first) + "x" +
                   std::to_string(size->second) + " is out of range");
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) {
        throw fail(SDL_GetError());
    }
    SurfacePtr decoded(IMG_Load_RW(stream, 1));
    if (!decoded) {
        throw fail(IMG_GetError());
    }
    if (decoded->w <= 0 || decoded->h <= 0 || decoded->w > kMaxSide || decoded->h > kMaxSide) {
        throw fail("its size " + std::to_string(decoded->w) + "x" + std::to_string(decoded->h) +
                   " is out of range");
    }
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba || SDL_LockSurface(rgba.get()) != 0) {
        throw fail(SDL_GetError());
    }
    auto texture = std::make_shared<Texture>(rgba->w, rgba->h, std::move(name));
    auto& pixels = texture->MutablePixels();
    const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(pixels.data() + rowBytes * y,
                    source + static_cast<std::size_t>(rgba->pitch) * y, rowBytes);
    }
    SDL_UnlockSurface(rgba.get());
    return texture;
}

void SavePng(const Texture& texture, const std::string& path) {
    if (texture.Width() <= 0 || texture.Height() <= 0) {
        throw RenderError("cannot write '" + path + "': the texture is empty");
    }
    // The surface borrows the pixels; IMG_SavePNG only reads them.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(texture.Pixels().data()), texture.Width(), texture.Height(), 32,
        texture.Width() * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        throw RenderError("cannot write '" + path + "': " + SDL_GetError());
    }
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw RenderError("cannot write '" + path + "': " + IMG_GetError());
    }
}

}  // namespace engine
