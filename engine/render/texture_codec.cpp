#include "engine/render/texture_codec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <cstring>
#include <memory>
#include <utility>

#include "engine/render/png_header.h"
#include "engine/render/render_error.h"

namespace engine {
namespace {
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct StreamCloser {
    void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};
using StreamPtr = std::unique_ptr<SDL_RWops, StreamCloser>;

void CopyRows(const SDL_Surface& source, std::uint8_t* target) {
    const std::size_t rowBytes = static_cast<std::size_t>(source.w) * 4;
    const auto* from = static_cast<const std::uint8_t*>(source.pixels);
    for (int y = 0; y < source.h; ++y) {
        std::memcpy(target + rowBytes * y, from + static_cast<std::size_t>(source.pitch) * y,
                    rowBytes);
    }
}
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
    PngSize size;
    try {
        size = CheckPngHeader(bytes);
    } catch (const RenderError& e) {
        throw fail(e.what());
    }
    // Pictures decode on several workers at once: the loader's first set-up is made once, by
    // whichever comes first, and not by each racing the others.
    static const bool pngLoader = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    if (!pngLoader) {
        throw fail(IMG_GetError());
    }
    StreamPtr stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    if (!stream) {
        throw fail(SDL_GetError());
    }
    // The PNG loader alone: the generic one would sniff for every other format it knows.
    SurfacePtr decoded(IMG_LoadPNG_RW(stream.get()));
    if (!decoded) {
        throw fail(IMG_GetError());
    }
    if (static_cast<std::uint32_t>(decoded->w) != size.width ||
        static_cast<std::uint32_t>(decoded->h) != size.height) {
        throw fail("it decoded to another size than its header declares");
    }
    // Converted straight into the texture, so that a large image exists twice at most.
    auto texture = std::make_shared<Texture>(decoded->w, decoded->h, std::move(name));
    std::uint8_t* pixels = texture->MutablePixels().data();
    const Uint32 format = decoded->format->format;
    if (format == SDL_PIXELFORMAT_RGBA32) {
        CopyRows(*decoded, pixels);
    } else if (!SDL_ISPIXELFORMAT_INDEXED(format)) {
        if (SDL_ConvertPixels(decoded->w, decoded->h, format, decoded->pixels, decoded->pitch,
                              SDL_PIXELFORMAT_RGBA32, pixels, decoded->w * 4) != 0) {
            throw fail(SDL_GetError());
        }
    } else {
        // A palette is a byte a pixel; its colour key becomes alpha in the conversion.
        SurfacePtr rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!rgba) {
            throw fail(SDL_GetError());
        }
        CopyRows(*rgba, pixels);
    }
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
