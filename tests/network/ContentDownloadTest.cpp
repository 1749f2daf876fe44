#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/Network/Http/HttpManager.h"
#include "engine/crypto/bytes.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/render/texture_codec.h"
#include "engine/storage/files.h"
#include "tests/network/TitleAppFixture.h"

namespace Zavel::TestSupport {
namespace {

using Zavel::Common::Network::Http::HttpManager;

// The app at its title, beside a content server whose image folder holds one notice's pictures:
// a whole one, one cut short on the server and one that is no picture at all.
class ContentDownloadTest : public TitleAppFixture {
protected:
    static constexpr const char* kBanner = "img/information/n1/banner.png";

    ContentDownloadTest() : TitleAppFixture(WithPictures()) { BootToTheTitle(); }
    ~ContentDownloadTest() override { std::filesystem::remove_all(Folder()); }

    // Waits for one DownloadSprite; nothing when it never called back.
    std::optional<engine::SpritePtr> DownloadSprite(const std::string& path) {
        auto result = std::make_shared<std::optional<engine::SpritePtr>>();
        HttpManager::DownloadSprite(path,
                                    [result](engine::SpritePtr s) { *result = std::move(s); });
        EXPECT_TRUE(Pump([&] { return result->has_value(); })) << path;
        return *result;
    }

    static std::filesystem::path Folder() {
        return std::filesystem::path(::testing::TempDir()) /
               ("content_download_" + std::to_string(::getpid()));
    }
    static engine::Bytes BannerBytes() { return *engine::ReadAllBytes(Images() / "banner.png"); }

private:
    static std::filesystem::path Images() { return Folder() / "real/img/information/n1"; }
    static localserver::ServerOptions WithPictures() {
        std::filesystem::remove_all(Folder());
        std::filesystem::create_directories(Images());
        // 3 × 2, red at the top left, so that the rows' order shows.
        engine::Texture picture(3, 2);
        std::vector<std::uint8_t>& pixels = picture.MutablePixels();
        for (std::size_t i = 0; i < pixels.size(); i += 4) {
            pixels[i] = i == 0 ? 255 : 0;
            pixels[i + 1] = 0;
            pixels[i + 2] = i == 0 ? 0 : 200;
            pixels[i + 3] = 255;
        }
        engine::SavePng(picture, (Images() / "banner.png").string());
        const engine::Bytes whole = *engine::ReadAllBytes(Images() / "banner.png");
        engine::WriteAllBytes(Images() / "cut.png",
                              engine::Bytes(whole.begin(), whole.begin() + whole.size() / 2));
        engine::WriteAllBytes(Images() / "junk.png", engine::BytesFromString("not a picture"));
        localserver::ServerOptions options = ServerOnTestKeys();
        options.contentFolder = Folder();
        return options;
    }
};

TEST_F(ContentDownloadTest, AnImageArrivesAsASpriteOverTheWholePicture) {
    const std::optional<engine::SpritePtr> sprite = DownloadSprite(kBanner);
    ASSERT_TRUE(sprite && *sprite);
    const engine::Sprite& s = **sprite;
    ASSERT_TRUE(s.texture);
    EXPECT_EQ(s.texture->Width(), 3);
    EXPECT_EQ(s.texture->Height(), 2);
    EXPECT_EQ(s.rect.width, 3);
    EXPECT_EQ(s.rect.height, 2);
    EXPECT_EQ(s.pivot.x, 0.5f);
    EXPECT_EQ(s.pivot.y, 0.5f);
    const std::vector<std::uint8_t>& pixels = s.texture->Pixels();
    EXPECT_EQ(pixels[0], 255) << "top-left red";
    EXPECT_EQ(pixels[4 + 2], 200) << "its neighbour blue";
}

// Every failure is a null sprite and a later good download still arrives: a file the server
// lacks, a picture cut short on the server, bytes that are no picture, a transfer that breaks
// off, and paths from server data that would ask for something else than they name (the server
// would answer each of these with the whole banner).
TEST_F(ContentDownloadTest, EveryFailureGivesNoSprite) {
    SetFault("content/real/img/information/n1/dropped.png=drop");
    for (const char* path :
         {"img/information/n1/missing.png", "img/information/n1/cut.png",
          "img/information/n1/junk.png", "img/information/n1/dropped.png",
          "img/information/n1/banner.png?v=2", "img/information/n1/./banner.png",
          "img/information/x/../n1/banner.png", "/img/information/n1/banner.png"}) {
        const std::optional<engine::SpritePtr> sprite = DownloadSprite(path);
        ASSERT_TRUE(sprite) << path;
        EXPECT_EQ(*sprite, nullptr) << path;
    }
    const std::optional<engine::SpritePtr> after = DownloadSprite(kBanner);
    ASSERT_TRUE(after);
    EXPECT_NE(*after, nullptr);
}

TEST_F(ContentDownloadTest, BinaryDataArrivesWholeOrAsItsErrorCode) {
    SetFault("content/real/img/information/n1/dropped.png=drop");
    struct Case {
        const char* path;
        std::int64_t code;  // 0: the banner's bytes arrive
    };
    for (const Case& c : {Case{kBanner, 0}, Case{"img/information/n1/missing.png", 404},
                          Case{"img/information/n1/dropped.png", -1},
                          Case{"img/information/n1/banner.png?v=2", -1}}) {
        std::optional<engine::Bytes> bytes;
        std::optional<std::int64_t> code;
        HttpManager::DownloadBinaryData(
            c.path, [&](const engine::Bytes& b) { bytes = b; },
            [&](std::int64_t failure) { code = failure; });
        ASSERT_TRUE(Pump([&] { return bytes || code; })) << c.path;
        harness.StepFrames(2);
        if (c.code == 0) {
            EXPECT_FALSE(code) << c.path;
            EXPECT_EQ(bytes, BannerBytes());
        } else {
            EXPECT_FALSE(bytes) << c.path;
            EXPECT_EQ(code, c.code) << c.path;
        }
    }
}

}  // namespace
}  // namespace Zavel::TestSupport
