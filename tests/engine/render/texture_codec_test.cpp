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

// Encoded with SDL2_image; takes the surface.
std::vector<std::uint8_t> EncodePng(SDL_Surface* surface) {
    std::vector<std::uint8_t> bytes(4096);
    SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    EXPECT_EQ(IMG_SavePNG_RW(surface, out, 0), 0) << IMG_GetError();
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(out)));
    SDL_RWclose(out);
    SDL_FreeSurface(surface);
    return bytes;
}

// A 3×2 PNG: top row red, green, blue; bottom row half-transparent white, black, clear.
std::vector<std::uint8_t> EncodeTestPng() {
    std::array<std::uint8_t, 24> rgba = {255, 0,   0,   255, 0, 255, 0, 255, 0, 0, 255, 255,
                                         255, 255, 255, 128, 0, 0,   0, 255, 0, 0, 0,   0};
    return EncodePng(
        SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), 3, 2, 32, 12, SDL_PIXELFORMAT_RGBA32));
}

// PNGs without alpha and with a palette take other conversions than RGBA ones.
TEST(TextureCodec, DecodesRgbAndPalettePngs) {
    std::array<std::uint8_t, 6> rgb = {10, 20, 30, 200, 100, 0};
    std::vector<std::uint8_t> rgbPng = EncodePng(
        SDL_CreateRGBSurfaceWithFormatFrom(rgb.data(), 2, 1, 24, 6, SDL_PIXELFORMAT_RGB24));
    EXPECT_EQ(DecodeTexture(rgbPng)->Pixels(),
              (std::vector<std::uint8_t>{10, 20, 30, 255, 200, 100, 0, 255}));

    SDL_Surface* indexed = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 8, SDL_PIXELFORMAT_INDEX8);
    const SDL_Color colours[] = {{1, 2, 3, 255}, {250, 128, 7, 255}};
    SDL_SetPaletteColors(indexed->format->palette, colours, 0, 2);
    static_cast<std::uint8_t*>(indexed->pixels)[0] = 1;
    static_cast<std::uint8_t*>(indexed->pixels)[1] = 0;
    EXPECT_EQ(DecodeTexture(EncodePng(indexed))->Pixels(),
              (std::vector<std::uint8_t>{250, 128, 7, 255, 1, 2, 3, 255}));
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

// Bundles and downloaded notices reach the decoder: formats the game does not ship are refused
// before any decoder sees them, however small the bytes and however large the image they claim.
TEST(TextureCodec, RefusesEveryFormatButPng) {
    // A 16383 × 16383 GIF in 29 bytes, and a 12000 × 12000 SVG.
    const std::vector<std::uint8_t> gif = {
        'G',  'I',  'F',  '8',  '9',  'a',  0xFF, 0x3F, 0xFF, 0x3F, 0x00, 0x00, 0x00, 0x2C, 0x00,
        0x00, 0x00, 0x00, 0xFF, 0x3F, 0xFF, 0x3F, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B};
    const std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="12000" height="12000"></svg>)";
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } kCases[] = {
        {"gif", gif},
        {"svg", {svg.begin(), svg.end()}},
    };
    for (const auto& c : kCases) {
        try {
            TexturePtr texture = DecodeTexture(c.bytes, c.what);
            ADD_FAILURE() << c.what << " decoded to " << texture->Width() << "x"
                          << texture->Height();
        } catch (const RenderError& e) {
            EXPECT_NE(std::string(e.what()).find("not a PNG"), std::string::npos) << e.what();
        }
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
    // Sides within range whose area is not, and an empty image, as well as huge sides.
    for (auto [w, h] : {std::pair{20000u, 20000u}, std::pair{3u, 900000u}, std::pair{5000u, 5000u},
                        std::pair{16384u, 1025u}, std::pair{0u, 2u}}) {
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
