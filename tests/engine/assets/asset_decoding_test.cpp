/*
 * Builds bundles in memory from hand-made entries and checks what a load does when an entry cannot
 * be decoded, is absent, or is asked for as a type with no decoder. The outcomes differ: a
 * decoding failure gives null and a logged error, an absent asset gives null silently, and a type
 * without a decoder throws std::logic_error. The harness collects the log that the tests read
 * back. The last test registers a decoder of its own and loads one entry both as that type and as
 * raw bytes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "asset_files.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_decoders.h"
#include "engine/assets/asset_error.h"
#include "engine/assets/bundle_writer.h"
#include "engine/assets/byte_assets.h"
#include "engine/assets/material_asset.h"
#include "engine/assets/object_template_asset.h"
#include "engine/render/sprite.h"
#include "engine/testing/harness.h"
#include "tests/engine/storage/temp_folder.h"

namespace engine {
namespace {

using assets_test::AsBytes;
using ::testing::HasSubstr;

// Entries written straight into a bundle, past the packer's checks, as a damaged or foreign
// bundle could hold them.
class AssetDecodingTest : public ::testing::Test {
protected:
    // The bundle is named 'test', and the error checks below look for that name in the message.
    // Bundle() is asked straight after the open, with no frame stepped in between.
    std::shared_ptr<AssetBundle> Bundle(const std::vector<BundleEntry>& entries) {
        auto request = AssetBundle::OpenBytesAsync(WriteBundle(entries), "test");
        EXPECT_TRUE(request->Bundle()) << request->Error();
        return request->Bundle();
    }
    std::vector<std::uint8_t> Png(int width, int height) {
        return assets_test::PngBytes(folder / "scratch.png", width, height);
    }
    // Gives an empty string when nothing was logged, so a HasSubstr check fails normally instead
    // of back() being called on an empty container.
    std::string LastError() const {
        auto errors = harness.LogsOfType(LogType::Error);
        return errors.empty() ? std::string() : errors.back().condition;
    }

    storage_test::TempFolder folder;
    testing::Harness harness;
};

TEST_F(AssetDecodingTest, EntriesThatDoNotDecodeGiveNullAndOneLoggedError) {
    struct Case {
        std::string label;
        // Returns true when the load gave null, which is the expected result in the table below.
        std::function<bool(AssetBundle&)> load;
        std::string error;
        std::size_t errors = 1;
    };
    // good.png is 4 by 4, and the sprites cut from it are measured against that: 'rect 2 2 4 4'
    // reaches 2 + 4 = 6, past the edge at 4, and 'border 3 0 3 0' needs 3 + 3 = 6 of 4 texels.
    // worse.png is both a texture and a sprite, so one load fails twice.
    auto bundle = Bundle({
        {"bad.png", AssetType::Texture, AsBytes("not a picture")},
        {"good.png", AssetType::Texture, Png(4, 4)},
        {"worse.png", AssetType::Texture, AsBytes("not a picture either")},
        {"worse.png", AssetType::Sprite, AsBytes("texture worse.png\n")},
        {"outside.png", AssetType::Sprite, AsBytes("texture good.png\nrect 2 2 4 4\n")},
        {"orphan.png", AssetType::Sprite, AsBytes("texture gone.png\n")},
        {"nameless.png", AssetType::Sprite, AsBytes("rect 0 0 1 1\n")},
        {"wide.png", AssetType::Sprite, AsBytes("texture good.png\nborder 3 0 3 0\n")},
        {"flat.png", AssetType::Sprite, AsBytes("texture good.png\nppu 0\n")},
        {"odd.mat", AssetType::Material, AsBytes("float _Alpha half\n")},
        {"lost.mat", AssetType::Material, AsBytes("texture gone.png\n")},
        {"unknown.template", AssetType::ObjectTemplate, AsBytes("template Nobody/Built/This\n")},
    });
    const std::vector<Case> cases = {
        {"texture", [](AssetBundle& b) { return !b.Load<Texture>("bad"); }, "bad.png"},
        // The texture's own failure is logged first.
        {"sprite of a bad texture", [](AssetBundle& b) { return !b.Load<Sprite>("worse"); },
         "its texture 'worse.png'", 2},
        {"sprite outside", [](AssetBundle& b) { return !b.Load<Sprite>("outside"); },
         "outside the texture"},
        {"sprite without texture", [](AssetBundle& b) { return !b.Load<Sprite>("orphan"); },
         "its texture 'gone.png'"},
        {"sprite naming none", [](AssetBundle& b) { return !b.Load<Sprite>("nameless"); },
         "names no texture"},
        {"sprite borders", [](AssetBundle& b) { return !b.Load<Sprite>("wide"); }, "borders wider"},
        {"sprite ppu", [](AssetBundle& b) { return !b.Load<Sprite>("flat"); }, "pixels per unit"},
        {"material number", [](AssetBundle& b) { return !b.Load<MaterialAsset>("odd"); },
         "'half' is not a number"},
        {"material texture", [](AssetBundle& b) { return !b.Load<MaterialAsset>("lost"); },
         "its texture 'gone.png'"},
        {"template", [](AssetBundle& b) { return !b.Load<ObjectTemplateAsset>("unknown"); },
         "no object template is registered under 'Nobody/Built/This'"},
    };
    for (const Case& c : cases) {
        // The cases share one bundle and one log, so clearing here keeps the count to this load's
        // own errors.
        harness.ClearLogs();
        EXPECT_TRUE(c.load(*bundle)) << c.label;
        EXPECT_EQ(harness.LogsOfType(LogType::Error).size(), c.errors) << c.label;
        EXPECT_THAT(LastError(), HasSubstr("asset bundle 'test': cannot load")) << c.label;
        EXPECT_THAT(LastError(), HasSubstr(c.error)) << c.label;
    }
    EXPECT_TRUE(bundle->Load<Texture>("good"));

    // A failure is remembered: asking again gives null without a second report.
    harness.ClearLogs();
    EXPECT_FALSE(bundle->Load<Texture>("bad"));
    EXPECT_FALSE(bundle->Load<Sprite>("worse"));
    EXPECT_TRUE(harness.LogsOfType(LogType::Error).empty());
}

TEST_F(AssetDecodingTest, AnAssetMissingFromTheBundleIsNullWithoutAnError) {
    auto bundle = Bundle({{"a.txt", AssetType::Text, AsBytes("a")}});
    EXPECT_FALSE(bundle->Load<TextAsset>("b"));
    // The name matches a.txt, but that entry is text, so the lookup for a texture finds nothing.
    EXPECT_FALSE(bundle->Load<Texture>("a"));
    EXPECT_TRUE(harness.LogsOfType(LogType::Error).empty());
}

struct Unregistered {};

TEST_F(AssetDecodingTest, LoadingATypeWithoutADecoderIsAProgrammingError) {
    auto bundle = Bundle({{"a.txt", AssetType::Text, AsBytes("a")}});
    // The name matches an entry, so the exception is about the type and cannot be mistaken for an
    // absent asset.
    EXPECT_THROW(bundle->Load<Unregistered>("a"), std::logic_error);
}

// What another layer does for its own kinds: a decoded type beside the raw bytes.
struct Countdown {
    int from = 0;
};

TEST_F(AssetDecodingTest, OtherLayersAddTheirOwnDecoders) {
    AssetDecoders::Register<const Countdown>(
        AssetType::AnimationClip, [](const AssetSource& source) {
            std::string text(source.bytes.begin(), source.bytes.end());
            // The empty check is needed on its own: find_first_not_of returns npos for an empty
            // string too, and std::stoi would then throw std::invalid_argument instead of the
            // AssetError. A sign is refused as well, so '-5' is no countdown.
            if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) {
                throw AssetError("a countdown is a number");
            }
            return std::make_shared<const Countdown>(Countdown{std::stoi(text)});
        });
    auto bundle = Bundle({{"Ten.anim", AssetType::AnimationClip, AsBytes("10")},
                          {"Bad.anim", AssetType::AnimationClip, AsBytes("ten")}});

    std::shared_ptr<const Countdown> ten = bundle->Load<const Countdown>("Ten");
    ASSERT_TRUE(ten);
    EXPECT_EQ(ten->from, 10);
    EXPECT_EQ(bundle->Load<const Countdown>("ten"), ten);  // decoded once
    // The new decoder stands beside AnimationClipData for the same asset type, so one entry can be
    // loaded as either.
    ASSERT_TRUE(bundle->Load<AnimationClipData>("Ten"));
    EXPECT_EQ(bundle->Load<AnimationClipData>("Ten")->Text(), "10");

    // The decoder's AssetError does not reach the caller: the load gives null and the exception's
    // text ends up in the log.
    EXPECT_FALSE(bundle->Load<const Countdown>("Bad"));
    EXPECT_THAT(LastError(), HasSubstr("a countdown is a number"));
}

}  // namespace
}  // namespace engine
