/*
 * Makes the patterned textures, PNG files and byte vectors that the asset tests feed to the packer
 * and the bundle writer.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"
#include "engine/render/texture_codec.h"
#include "engine/storage/files.h"

namespace engine::assets_test {

// A small texture whose texel (x, y) from the top-left is (x, y, seed, 255), so tests can tell
// texels and textures apart.
inline Texture PatternTexture(int width, int height, std::uint8_t seed = 7) {
    Texture texture(width, height, "pattern");
    std::vector<std::uint8_t>& pixels = texture.MutablePixels();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Four bytes per texel, rows from the top: with width 4, texel (1, 2) starts at (2 * 4
            // + 1) * 4 = 36. The cast comes before the multiplication so that the product is not
            // computed in int.
            std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4;
            // Coordinates wrap at 256, so column 256 looks like column 0.
            pixels[at] = static_cast<std::uint8_t>(x);
            pixels[at + 1] = static_cast<std::uint8_t>(y);
            pixels[at + 2] = seed;
            pixels[at + 3] = 255;
        }
    }
    return texture;
}

inline void WriteFile(const std::filesystem::path& path, std::string_view text) {
    std::filesystem::create_directories(path.parent_path());
    WriteAllText(path, text);
}

inline void WritePng(const std::filesystem::path& path, int width, int height,
                     std::uint8_t seed = 7) {
    std::filesystem::create_directories(path.parent_path());
    SavePng(PatternTexture(width, height, seed), path.string());
}

inline std::vector<std::uint8_t> PngBytes(const std::filesystem::path& scratch, int width,
                                          int height, std::uint8_t seed = 7) {
    WritePng(scratch, width, height, seed);
    // The dereference relies on the line above having just written the file.
    return *ReadAllBytes(scratch);
}

inline std::vector<std::uint8_t> AsBytes(std::string_view text) {
    // The two iterators select the range constructor, so the bytes are copied without a
    // terminating zero.
    return {text.begin(), text.end()};
}

}  // namespace engine::assets_test
