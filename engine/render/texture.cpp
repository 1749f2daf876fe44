/*
 * Allocates zeroed pixels and moves the version on when writable access is handed out, so later
 * writes through a kept reference leave the version unchanged.
 */
#include "engine/render/texture.h"

#include <stdexcept>

namespace engine {

Texture::Texture(int width, int height, std::string name)
    : width(width), height(height), name(std::move(name)) {
    if (width < 0 || height < 0) {
        throw std::invalid_argument("a texture cannot have a negative size");
    }
    pixels.assign(static_cast<std::size_t>(width) * height * 4, 0);
}

std::vector<std::uint8_t>& Texture::MutablePixels() {
    ++version;
    return pixels;
}

}  // namespace engine
