/*
 * Checks when an asset bundle decodes its textures: at the first load, or while the bundle opens.
 * The fixture looks up the registered texture decoder, registers a wrapper that notes the calling
 * thread and the entry's name before passing the work on, and registers the decoder again when the
 * test ends. The tests open bundles written to a temporary folder and compare those notes with the
 * textures, errors and order of completion they see. Decodes may run on worker threads, so a mutex
 * guards the notes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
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

// The engine's texture decoder, wrapped to record the thread and the entry of every decode
// while the test runs; put back afterwards.
class TextureDecodingTimeTest : public ::testing::Test {
protected:
    // The decoder is looked up in the initializer list, before the body registers the wrapper.
    // Looked up afterwards, it would be the wrapper, which would then call itself without end.
    TextureDecodingTimeTest() : engines(AssetDecoders::Find(typeid(Texture))) {
        AssetDecoders::Register<Texture>(AssetType::Texture, [this](const AssetSource& source) {
            {
                // The lock covers the notes alone and is released before the decoding, so decodes
                // on several workers can still run side by side.
                std::lock_guard lock(mutex);
                decodeThreads.push_back(std::this_thread::get_id());
                decodedNames.emplace_back(source.name);
            }
            return Decode(engines, source);
        });
    }
    ~TextureDecodingTimeTest() override {
        // The wrapper captures this, so it has to be replaced before the members go. The callback
        // registered here holds its own copy of the pointer, since it outlives the fixture.
        AssetDecoders::Register<Texture>(
            AssetType::Texture,
            [engines = engines](const AssetSource& source) { return Decode(engines, source); });
    }

    // Turns the type-erased result back into a texture: the inner cast restores the type, the
    // outer one removes const. Both share ownership with the decoder's result, so no pixels are
    // copied.
    static std::shared_ptr<Texture> Decode(const std::shared_ptr<const AssetDecoders::Erased>& d,
                                           const AssetSource& source) {
        return std::const_pointer_cast<Texture>(
            std::static_pointer_cast<const Texture>(d->decode(source)));
    }

    // No frame is stepped between the request and Bundle(), so Bundle() has to see the open
    // through by itself. A failed open is reported with its error and returned as null, which the
    // callers assert on.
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
    // Takes the entry's full name, extension included. The wrapper notes it before it decodes, so
    // true means that the decode has begun.
    bool WasDecoded(const std::string& name) {
        std::lock_guard lock(mutex);
        return std::find(decodedNames.begin(), decodedNames.end(), name) != decodedNames.end();
    }

    storage_test::TempFolder folder;
    testing::Harness harness;
    std::shared_ptr<const AssetDecoders::Erased> engines;
    std::mutex mutex;
    std::vector<std::thread::id> decodeThreads;
    std::vector<std::string> decodedNames;
};

TEST_F(TextureDecodingTimeTest, EachTextureIsDecodedOnceAndLetGoWithItsBundle) {
    struct Case {
        Decoding decoding;
        std::size_t decodedByTheOpen;
        bool onTheMainThread;
    };
    // Two of the four entries below are textures, so the open accounts for 0 decodes in the first
    // case and 2 in the second.
    const Case cases[] = {{Decoding::OnFirstLoad, 0, true}, {Decoding::WhileOpening, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.decoding == Decoding::WhileOpening ? "while opening" : "on first load");
        {
            // Both cases share one fixture; without this the second would also count the first
            // one's two decodes.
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

        // The lookups leave out the extension or change the case, and the type asked for picks
        // between the two entries named Tile.png.
        TexturePtr tile = bundle->Load<Texture>("Tile");
        SpritePtr sprite = bundle->Load<Sprite>("tile.png");
        TexturePtr icon = bundle->Load<Texture>("Icon");
        ASSERT_TRUE(tile && sprite && icon);
        EXPECT_EQ(tile->Width(), 4);
        // Later loads, and the sprite cut from it, share the one decoded texture.
        EXPECT_EQ(bundle->Load<Texture>("Tile"), tile);
        EXPECT_EQ(sprite->texture, tile);
        const std::vector<std::thread::id> threads = DecodeThreads();
        // The total is 2 in both cases, 0 + 2 or 2 + 0. A repeated decode for the sprite would
        // make it 3.
        ASSERT_EQ(threads.size(), 2u);
        for (std::thread::id thread : threads) {
            EXPECT_EQ(thread == std::this_thread::get_id(), c.onTheMainThread);
        }

        // Weak pointers watch the textures without keeping them alive, so expiry shows when the
        // bundle lets go.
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
    // The open succeeds and stays silent about the bad picture; the error is logged by the load
    // that asks for it.
    EXPECT_TRUE(harness.LogsOfType(LogType::Error).empty());
    EXPECT_TRUE(bundle->Load<Texture>("good"));

    EXPECT_FALSE(bundle->Load<Texture>("bad"));
    ASSERT_EQ(harness.LogsOfType(LogType::Error).size(), 1u);
    EXPECT_THAT(harness.LogsOfType(LogType::Error)[0].condition,
                HasSubstr("cannot load 'bad.png' as texture"));
    // A repeated load fails again but logs nothing new, so the count stays at 1.
    EXPECT_FALSE(bundle->Load<Texture>("bad"));
    EXPECT_EQ(harness.LogsOfType(LogType::Error).size(), 1u);
}

TEST_F(TextureDecodingTimeTest, PictureBundlesAreDoneInTheOrderAskedWhateverOrderTheyFinishIn) {
    // The first bundle's file is a pipe that the test fills only later, so its worker waits
    // while the second bundle opens and decodes on another.
    const std::filesystem::path held = folder / "held.bundle";
    const std::filesystem::path quick = folder / "quick.bundle";
    ASSERT_EQ(::mkfifo(held.c_str(), 0600), 0);
    WriteAllBytes(
        quick, WriteBundle(std::vector<BundleEntry>{{"Quick.png", AssetType::Texture, Png(2, 2)}}));
    const std::vector<std::uint8_t> heldBytes =
        WriteBundle(std::vector<BundleEntry>{{"Held.png", AssetType::Texture, Png(8, 8)}});

    auto first = AssetBundle::OpenFileAsync(held, Decoding::WhileOpening);
    auto second = AssetBundle::OpenFileAsync(quick, Decoding::WhileOpening);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The deadline turns a second open stuck behind the first into a failed check instead of a
    // hang.
    while (!WasDecoded("Quick.png") && std::chrono::steady_clock::now() < deadline) {
        harness.StepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(WasDecoded("Quick.png")) << "the second open ran beside the held one";
    harness.StepFrames(3);
    EXPECT_FALSE(first->IsDone());
    EXPECT_FALSE(second->IsDone()) << "finished, but its turn comes after the held open's";

    // Filled, the first finishes; from then on both are done, never the second alone.
    WriteAllBytes(held, heldBytes);
    // Limits the wait in the same way: the loop ends once the first is done or ten seconds have
    // passed.
    const auto filledBy = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    bool secondAlone = false;
    for (;;) {
        // The second is read first: seen done, the first must already be done as well.
        const bool secondDone = second->IsDone();
        const bool firstDone = first->IsDone();
        secondAlone = secondAlone || (secondDone && !firstDone);
        if (firstDone || std::chrono::steady_clock::now() > filledBy) {
            break;
        }
        harness.StepFrames(1);
    }
    EXPECT_FALSE(secondAlone);
    ASSERT_TRUE(first->IsDone());
    // No frame is stepped after the first was seen done, so the second must have been completed
    // along with it.
    EXPECT_TRUE(second->IsDone());
    ASSERT_TRUE(first->Bundle()) << first->Error();
    ASSERT_TRUE(second->Bundle()) << second->Error();
    EXPECT_TRUE(first->Bundle()->Load<Texture>("Held"));
    EXPECT_TRUE(second->Bundle()->Load<Texture>("Quick"));
}

}  // namespace
}  // namespace engine
