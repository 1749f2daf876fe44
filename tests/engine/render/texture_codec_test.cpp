#include "engine/render/texture_codec.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/render_error.h"

namespace engine {
namespace {

// A 3×2 PNG encoded here with SDL2_image: top row red, green, blue; bottom row half-transparent
// white, black, clear.
std::vector<std::uint8_t> EncodeTestPng() {
    const std::array<std::uint8_t, 24> rgba = {255, 0,   0,   255, 0, 255, 0, 255, 0, 0, 255, 255,
                                               255, 255, 255, 128, 0, 0,   0, 255, 0, 0, 0,   0};
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(rgba.data()), 3, 2, 32, 12, SDL_PIXELFORMAT_RGBA32);
    std::vector<std::uint8_t> bytes(4096);
    SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    EXPECT_EQ(IMG_SavePNG_RW(surface, out, 0), 0) << IMG_GetError();
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(out)));
    SDL_RWclose(out);
    SDL_FreeSurface(surface);
    return bytes;
}

TEST(TextureCodec, DecodesPngToRgbaRowsFromTheTop) {
    TexturePtr texture = DecodeTexture(EncodeTestPng(), "test");
    ASSERT_EQ(texture->Width(), 3);
    ASSERT_EQ(texture->Height(), 2);
    EXPECT_EQ(texture->Name(), "test");
    const std::vector<std::uint8_t> expected = {255, 0,   0,   255, 0, 255, 0, 255, 0, 0, 255, 255,
                                                255, 255, 255, 128, 0, 0,   0, 255, 0, 0, 0,   0};
    EXPECT_EQ(texture->Pixels(), expected);
}

TEST(TextureCodec, RefusesBytesThatAreNoImage) {
    std::vector<std::uint8_t> png = EncodeTestPng();
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } kCases[] = {
        {"nothing", {}},
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}},
        {"a PNG signature alone", {png.begin(), png.begin() + 8}},
        {"a PNG cut in half", {png.begin(), png.begin() + static_cast<long>(png.size() / 2)}},
    };
    for (const auto& c : kCases) {
        EXPECT_THROW(DecodeTexture(c.bytes, c.what), RenderError) << c.what;
    }
}

// The PNG with its header rewritten to declare a size, checksum mended, so that only the size
// can make a decoder refuse it.
std::vector<std::uint8_t> DeclaringSize(std::vector<std::uint8_t> png, std::uint32_t w,
                                        std::uint32_t h) {
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = static_cast<std::uint8_t>(w >> (24 - 8 * i));
        png[20 + i] = static_cast<std::uint8_t>(h >> (24 - 8 * i));
    }
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 12; i < 29; ++i) {  // chunk type and the 13 data bytes
        crc ^= png[i];
        for (int k = 0; k < 8; ++k) {
            crc = crc & 1 ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
        }
    }
    crc ^= 0xFFFFFFFFu;
    for (int i = 0; i < 4; ++i) {
        png[29 + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
    }
    return png;
}

// A downloaded image is outside input: a header asking for gigabytes is refused before the
// decoder allocates them.
TEST(TextureCodec, RefusesAHugeDeclaredSizeBeforeDecoding) {
    std::vector<std::uint8_t> png = EncodeTestPng();
    ASSERT_EQ(DecodeTexture(DeclaringSize(png, 3, 2))->Width(), 3);
    for (auto [w, h] : {std::pair{20000u, 20000u}, std::pair{3u, 900000u}}) {
        try {
            DecodeTexture(DeclaringSize(png, w, h), "huge");
            ADD_FAILURE() << w << "x" << h << " decoded";
        } catch (const RenderError& e) {
            EXPECT_NE(std::string(e.what()).find("declared size"), std::string::npos) << e.what();
        }
    }
}

TEST(TextureCodec, SavedPngDecodesToTheSamePixels) {
    TexturePtr texture = DecodeTexture(EncodeTestPng());
    auto path = std::filesystem::temp_directory_path() / "zavel_texture_codec_test.png";
    SavePng(*texture, path.string());
    std::vector<std::uint8_t> bytes(std::filesystem::file_size(path));
    std::FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(std::fread(bytes.data(), 1, bytes.size(), file), bytes.size());
    std::fclose(file);
    std::filesystem::remove(path);
    EXPECT_EQ(DecodeTexture(bytes)->Pixels(), texture->Pixels());
}

TEST(TextureCodec, SavingFailsClearly) {
    EXPECT_THROW(SavePng(Texture(0, 0), "/tmp/empty.png"), RenderError);
    EXPECT_THROW(SavePng(Texture(2, 2), "/no/such/folder/x.png"), RenderError);
}

}  // namespace
}  // namespace engine
