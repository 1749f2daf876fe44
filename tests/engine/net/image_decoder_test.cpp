/*
 * Encodes a tiny known picture to PNG in memory and checks that DecodeImage gives back the same
 * size and pixels, both directly and after the bytes have travelled through a loopback HTTP
 * server. Input that holds no whole picture must give a false result instead. EncodePng signals
 * failure with an empty vector.
 */
#include "engine/net/image_decoder.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/net/http_client.h"
#include "tests/engine/net/loopback_http_server.h"
#include "tests/engine/net/wait_until.h"

namespace engine {
namespace {

// A 3×2 picture with a distinct colour and alpha per pixel.
const std::vector<std::uint8_t> kPixels = {
    255, 0,  0,  255, 0,  255, 0,  255, 0,  0,  255, 255,  //
    10,  20, 30, 128, 40, 50,  60, 0,   70, 80, 90,  200,  //
};

std::vector<std::uint8_t> EncodePng() {
    // SDL takes a non-const pixel pointer and the surface only borrows the memory, so this copy
    // must live until the surface is freed.
    std::vector<std::uint8_t> pixels = kPixels;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), 3, 2, 32, 3 * 4, SDL_PIXELFORMAT_RGBA32);
    std::vector<std::uint8_t> file(64 * 1024);
    SDL_RWops* out = SDL_RWFromMem(file.data(), static_cast<int>(file.size()));
    // The final 0 keeps the stream open after saving, because its position is read next to learn
    // the file's length.
    const bool saved = surface != nullptr && IMG_SavePNG_RW(surface, out, 0) == 0;
    file.resize(saved ? static_cast<std::size_t>(SDL_RWtell(out)) : 0);
    SDL_RWclose(out);
    SDL_FreeSurface(surface);
    return file;
}

TEST(DecodeImage, GivesRgbaRowsFromTheTop) {
    const std::vector<std::uint8_t> png = EncodePng();
    ASSERT_FALSE(png.empty()) << SDL_GetError();
    const auto texture = DecodeImage(png);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width, 3);
    EXPECT_EQ(texture->height, 2);
    EXPECT_EQ(texture->rgba, kPixels);
}

TEST(DecodeImage, RefusesBytesThatAreNoImage) {
    const std::vector<std::uint8_t> png = EncodePng();
    ASSERT_FALSE(png.empty());
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    const Case cases[] = {
        {"nothing", {}},
        {"text", {'<', 'h', 't', 'm', 'l', '>'}},
        {"PNG signature only", {png.begin(), png.begin() + 8}},
        {"PNG cut in half",
         {png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2)}},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(DecodeImage(c.bytes)) << c.name;
    }
}

TEST(DecodeImage, DecodesADownloadedImage) {
    const std::string png = [] {
        const auto bytes = EncodePng();
        return std::string(bytes.begin(), bytes.end());
    }();
    // The handler captures png by reference; png is declared first, so it outlives the server.
    loopback::LoopbackHttpServer server(nullptr, [&](const loopback::RecordedRequest&) {
        return loopback::CannedAnswer{200, png};
    });
    HttpClient client;
    auto request = std::make_shared<HttpRequest>(HttpMethod::Get, server.Url("/img/banner.png"));
    client.Send(request);
    // Each round waits briefly for results and then polls, so the request is driven to its end
    // from the test's own thread.
    loopback::WaitUntil([&] {
        client.WaitForResults(0.05);
        client.Poll();
        return request->IsDone();
    });
    ASSERT_EQ(request->StatusCode(), 200) << request->ErrorText();
    const auto texture = DecodeImage(request->ResponseBody());
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->rgba, kPixels);
}

}  // namespace
}  // namespace engine
