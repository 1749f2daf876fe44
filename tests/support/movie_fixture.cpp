/*
 * Builds movie files in memory: Movie makes one PNG per frame, each in its FrameColour, and Write
 * lays out the header, the cue points and then the frames with their lengths. Write checks
 * nothing, so a Layout with inconsistent fields comes out as given.
 */
#include "tests/support/movie_fixture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

namespace movie_fixture {
namespace {

// Writes the lowest byte first and drops bits that don't fit: 258 gives 2, 1 in two bytes, but
// just 2 in one.
void Put(Bytes& out, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

}  // namespace

Bytes Png(int width, int height, Rgba colour) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        throw std::runtime_error(SDL_GetError());
    }
    for (int y = 0; y < height; ++y) {
        // Steps by the pitch, as a surface's rows may be padded beyond four bytes per pixel.
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < width; ++x) {
            std::copy(colour.begin(), colour.end(), row + 4 * x);
        }
    }
    // The memory stream can't grow, so the buffer is sized for the raw pixels plus headroom: 4 × 2
    // pixels give 32 + 4096 bytes.
    Bytes out(static_cast<std::size_t>(width) * height * 4 + 4096);
    SDL_RWops* stream = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
    int failed = IMG_SavePNG_RW(surface, stream, 0);
    // The write position is the PNG's length, so it must be read before the stream is closed.
    out.resize(static_cast<std::size_t>(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    SDL_FreeSurface(surface);
    // Checked after the cleanup, so that throwing leaks neither the stream nor the surface.
    if (failed != 0) {
        throw std::runtime_error(IMG_GetError());
    }
    return out;
}

Rgba FrameColour(int k) {
    // Frame 0 is (10, 100, 250) and frame 3 is (70, 100, 247). Red wraps from frame 13 on, where
    // 270 becomes 14, but blue still differs.
    return {static_cast<std::uint8_t>(10 + 20 * k), 100, static_cast<std::uint8_t>(250 - k), 255};
}

Bytes Write(const Layout& layout) {
    Bytes out = {'Z', 'V', 'M', 'V'};
    Put(out, layout.version, 2);
    Put(out, static_cast<std::uint32_t>(layout.cuePoints.size()), 2);
    Put(out, layout.width, 4);
    Put(out, layout.height, 4);
    // An explicit count wins over the real one, so a file can claim more or fewer frames than it
    // holds.
    Put(out, layout.frameCount.value_or(static_cast<std::uint32_t>(layout.frames.size())), 4);
    Put(out, layout.frameRate, 4);
    for (const auto& [name, time] : layout.cuePoints) {
        // The length takes one byte, so a name over 255 bytes gets a length that doesn't match it.
        Put(out, static_cast<std::uint32_t>(name.size()), 1);
        out.insert(out.end(), name.begin(), name.end());
        Put(out, time, 4);
    }
    for (const Bytes& frame : layout.frames) {
        Put(out, static_cast<std::uint32_t>(frame.size()), 4);
        out.insert(out.end(), frame.begin(), frame.end());
    }
    return out;
}

Bytes Movie(int frames, std::uint32_t frameRate,
            std::vector<std::pair<std::string, std::uint32_t>> cuePoints) {
    Layout layout;
    layout.frameRate = frameRate;
    layout.cuePoints = std::move(cuePoints);
    for (int k = 0; k < frames; ++k) {
        layout.frames.push_back(Png(4, 2, FrameColour(k)));
    }
    return Write(layout);
}

}  // namespace movie_fixture
