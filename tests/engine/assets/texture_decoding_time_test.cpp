#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "asset_files.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_decoders.h"
#include "engine/assets/bundle_writer.h"
#include "engine/assets/byte_assets.h"
#include "engine/render/sprite.h"
#include "engine/testing/harness.h"
#include "tests/engine/storage/temp_folder.h"

namespace engine {
namespace {

using assets_test::AsBytes;
using ::testing::HasSubstr;
using Decoding = AssetBundle::TextureDecoding;

// The engine's texture decoder, wrapped to record the thread of every decode while the test
// runs; put back afterwards.
class TextureDecodingTimeTest : public ::testing::Test {
protected:
    TextureDecodingTimeTest() : engines(AssetDecoders::Find(typeid(Texture))) {
        AssetDecoders::Register<Texture>(AssetType::Texture, [this](const AssetSource& source) {
            {
                std::lock_guard lock(mutex);
                decodeThreads.push_back(std::this_thread::get_id());
            }
            return Decode(engines, source);
        });
    }
    ~TextureDecodingTimeTest() override {
        AssetDecoders::Register<Texture>(
            AssetType::Texture,
            [engines = engines](const AssetSource& source) { return Decode(engines, source); });
    }

    static std::shared_ptr<Texture> Decode(const std::shared_ptr<const AssetDecoders::Erased>& d,
                                           const AssetSource& source) {
        return std::const_pointer_cast<Texture>(
            std::static_pointer_cast<const Texture>(d->decode(source)));
    }

    std::shared_ptr<AssetBundle> Open(const std::vector<BundleEntry>& entries, Decoding decoding) {
        const std::filesystem::path file = folder / "test.bundle";
        WriteAllBytes(file, WriteBundle(entries));
        auto request = AssetBundle::OpenFileAsync(file, decoding);
        EXPECT_TRUE(request->Bundle()) << request->Error();
        return request->Bundle();
    }
    std::vector<std::uint8_t> Png(int width, int height) {
        return assets_test::PngBytes(folder / "scratch.png", width, height);
    }
    std::vector<std::thread::id> DecodeThreads() {
        std::lock_guard lock(mutex);
        return decodeThreads;
    }

    storage_test::TempFolder folder;
    testing::Harness harness;
    std::shared_ptr<const AssetDecoders::Erased> engines;
    std::mutex mutex;
    std::vector<std::thread::id> decodeThreads;
};

TEST_F(TextureDecodingTimeTest, EachTextureIsDecodedOnceAndLetGoWithItsBundle) {
    struct Case {
        Decoding decoding;
        std::size_t decodedByTheOpen;
        bool onTheMainThread;
    };
    const Case cases[] = {{Decoding::OnFirstLoad, 0, true}, {Decoding::WhileOpening, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.decoding == Decoding::WhileOpening ? "while opening" : "on first load");
        {
            std::lock_guard lock(mutex);
            decodeThreads.clear();
        }
        auto bundle = Open({{"Tile.png", AssetType::Texture, Png(4, 4)},
                            {"Tile.png", AssetType::Sprite, AsBytes("texture Tile.png\n")},
                            {"Icon.png", AssetType::Texture, Png(2, 2)},
                            {"Notes.txt", AssetType::Text, AsBytes("a")}},
                           c.decoding);
        ASSERT_TRUE(bundle);
        EXPECT_EQ(DecodeThreads().size(), c.decodedByTheOpen);

        TexturePtr tile = bundle->Load<Texture>("Tile");
        SpritePtr sprite = bundle->Load<Sprite>("tile.png");
        TexturePtr icon = bundle->Load<Texture>("Icon");
        ASSERT_TRUE(tile && sprite && icon);
        EXPECT_EQ(tile->Width(), 4);
        // Later loads, and the sprite cut from it, share the one decoded texture.
        EXPECT_EQ(bundle->Load<Texture>("Tile"), tile);
        EXPECT_EQ(sprite->texture, tile);
        const std::vector<std::thread::id> threads = DecodeThreads();
        ASSERT_EQ(threads.size(), 2u);
        for (std::thread::id thread : threads) {
            EXPECT_EQ(thread == std::this_thread::get_id(), c.onTheMainThread);
        }

        std::weak_ptr<Texture> tileLeft = tile;
        std::weak_ptr<Texture> iconLeft = icon;
        tile.reset();
        sprite.reset();
        icon.reset();
        EXPECT_FALSE(tileLeft.expired());  // the bundle keeps what it decoded while open
        bundle->Unload();
        EXPECT_TRUE(tileLeft.expired());
        EXPECT_TRUE(iconLeft.expired());
    }
}

TEST_F(TextureDecodingTimeTest, APictureThatFailsWhileOpeningIsReportedByItsFirstLoad) {
    auto bundle = Open({{"bad.png", AssetType::Texture, AsBytes("not a picture")},
                        {"good.png", AssetType::Texture, Png(4, 4)}},
                       Decoding::WhileOpening);
    ASSERT_TRUE(bundle);
    EXPECT_TRUE(harness.LogsOfType(LogType::Error).empty());
    EXPECT_TRUE(bundle->Load<Texture>("good"));

    EXPECT_FALSE(bundle->Load<Texture>("bad"));
    ASSERT_EQ(harness.LogsOfType(LogType::Error).size(), 1u);
    EXPECT_THAT(harness.LogsOfType(LogType::Error)[0].condition,
                HasSubstr("cannot load 'bad.png' as texture"));
    EXPECT_FALSE(bundle->Load<Texture>("bad"));
    EXPECT_EQ(harness.LogsOfType(LogType::Error).size(), 1u);
}

}  // namespace
}  // namespace engine
