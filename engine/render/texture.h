#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// An RGBA32 image in memory, row 0 at the top as decoded.
// Textures are shared: sprites, images and materials hold std::shared_ptr<Texture>.
class Texture {
public:
    Texture(int width, int height, std::string name = {});
    int Width() const { return width; }
    int Height() const { return height; }
    const std::string& Name() const { return name; }
    // width × height × 4 bytes, R G B A, row 0 at the top.
    const std::vector<std::uint8_t>& Pixels() const { return pixels; }
    std::vector<std::uint8_t>& MutablePixels();
    // Moves on whenever the pixels change, so backends know to re-upload.
    std::uint64_t Version() const { return version; }

private:
    int width;
    int height;
    std::string name;
    std::vector<std::uint8_t> pixels;
    std::uint64_t version = 1;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
