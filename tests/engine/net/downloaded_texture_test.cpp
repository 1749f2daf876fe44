/*
 * Encodes a small picture as PNG, serves it from a loopback server, downloads it with HttpClient
 * and decodes the finished request, so the decoder meets real answers. A good answer gives back
 * exactly the bytes of kPixels; a bad status, a bad body or a failed connection gives no texture
 * but an error text. The image URLs carry a query that must not turn up in the texture's name or
 * the error.
 */
#include "engine/net/downloaded_texture.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/net/http_client.h"
#include "tests/support/loopback_http_server.h"
#include "tests/support/wait_until.h"

namespace engine {
namespace {

using loopback::CannedAnswer;
using loopback::LoopbackHttpServer;
using loopback::RecordedRequest;

// A 3×2 picture with a distinct colour and alpha per pixel.
const std::vector<std::uint8_t> kPixels = {
    255, 0,  0,  255, 0,  255, 0,  255, 0,  0,  255, 255,  //
    10,  20, 30, 128, 40, 50,  60, 0,   70, 80, 90,  200,  //
};

// Gives an empty string when encoding fails, which callers check. The surface works on the pixel
// vector directly instead of copying it, so the vector has to outlive it; a row is 3 × 4 = 12
// bytes.
std::string EncodePng() {
    std::vector<std::uint8_t> pixels = kPixels;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), 3, 2, 32, 3 * 4, SDL_PIXELFORMAT_RGBA32);
    std::string file(64 * 1024, '\0');
    SDL_RWops* out = SDL_RWFromMem(file.data(), static_cast<int>(file.size()));
    // The 0 keeps the stream open after saving, because its position is the length of the PNG in
    // the 64 KiB buffer.
    const bool saved = surface != nullptr && IMG_SavePNG_RW(surface, out, 0) == 0;
    file.resize(saved ? static_cast<std::size_t>(SDL_RWtell(out)) : 0);
    SDL_RWclose(out);
    SDL_FreeSurface(surface);
    return file;
}

std::shared_ptr<HttpRequest> Download(HttpClient& client, const std::string& url) {
    auto request = std::make_shared<HttpRequest>(HttpMethod::Get, url);
    client.Send(request);
    loopback::WaitUntil([&] {
        client.WaitForResults(0.05);
        client.Poll();
        return request->IsDone();
    });
    return request;
}

TEST(DecodeDownloadedTexture, GivesTheImageAsRgbaRowsFromTheTop) {
    const std::string png = EncodePng();
    ASSERT_FALSE(png.empty()) << SDL_GetError();
    LoopbackHttpServer server(nullptr, [&](const RecordedRequest&) {
        return CannedAnswer{200, png};
    });
    HttpClient client;
    const auto request = Download(client, server.Url("/img/banner.png?t=secret"));

    const DownloadedTexture image = DecodeDownloadedTexture(*request);
    ASSERT_TRUE(image.texture) << image.error;
    EXPECT_EQ(image.texture->Width(), 3);
    EXPECT_EQ(image.texture->Height(), 2);
    // One pixel has alpha 0 and a colour of its own, so the decoder must not blend or clear
    // colours by alpha.
    EXPECT_EQ(image.texture->Pixels(), kPixels);
    EXPECT_EQ(image.texture->Name().find("secret"), std::string::npos);
}

TEST(DecodeDownloadedTexture, GivesAnErrorInsteadOfATexture) {
    const std::string png = EncodePng();
    ASSERT_FALSE(png.empty());
    struct Case {
        const char* name;
        CannedAnswer answer;
    };
    // The 404 carries a valid PNG, so the status alone has to rule it out.
    const Case cases[] = {
        {"not found", {404, png}},
        {"server error", {500, ""}},
        {"empty body", {200, ""}},
        {"text, not an image", {200, "<html>"}},
        {"cut in half", {200, png.substr(0, png.size() / 2)}},
    };
    for (const Case& c : cases) {
        LoopbackHttpServer server(nullptr, [&](const RecordedRequest&) { return c.answer; });
        HttpClient client;
        const auto request = Download(client, server.Url("/img/a.png?t=secret"));
        const DownloadedTexture image = DecodeDownloadedTexture(*request);
        EXPECT_FALSE(image.texture) << c.name;
        EXPECT_NE(image.error, "") << c.name;
        EXPECT_EQ(image.error.find("secret"), std::string::npos) << c.name << ": " << image.error;
    }

    HttpClient client;
    const loopback::RefusingLoopbackPort closed;
    const auto refused =
        Download(client, "http://127.0.0.1:" + std::to_string(closed.Port()) + "/img/a.png");
    const DownloadedTexture image = DecodeDownloadedTexture(*refused);
    EXPECT_FALSE(image.texture);
    // When no answer came, the request's own error is passed on unchanged.
    EXPECT_EQ(image.error, refused->ErrorText());
}

}  // namespace
}  // namespace engine
