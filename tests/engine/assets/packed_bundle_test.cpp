/*
 * Packs a folder with many kinds of asset, writes the bundle to disk, opens it from there and
 * checks names, decoded contents, lookup, unloading and asynchronous loads. SetUp does the packing
 * and opening, so the tests start with an open bundle. Several checks compare pointers, because
 * repeated loads share one decoded object. The asynchronous tests step the harness and compare
 * frame numbers: a callback comes in the frame after the request, and a task waiting on that
 * request goes on after it in the same frame. Two small components exist to start such tasks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "asset_files.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/byte_assets.h"
#include "engine/assets/font_asset.h"
#include "engine/assets/material_asset.h"
#include "engine/assets/object_template_asset.h"
#include "engine/core/component.h"
#include "engine/core/time.h"
#include "engine/render/sprite.h"
#include "engine/testing/harness.h"
#include "tests/engine/storage/temp_folder.h"
#include "tools/bundlepack/folder_packer.h"

namespace engine {
namespace {

using assets_test::WriteFile;
using assets_test::WritePng;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Stands in front of the packed paths; its capitals are lower-cased in AssetNames but unchanged in
// a material's textureName.
constexpr const char* kPrefix = "Assets/_Zavel/Bundles/";

class PackedBundleTest : public ::testing::Test {
protected:
    // A fatal failure in here keeps the test body from running, so the tests can use bundle
    // without a null check.
    void SetUp() override {
        std::filesystem::path root = folder / "content";
        WritePng(root / "Common/UIScrollView/UITextures/Scrollbar.png", 8, 16, 1);
        // The sidecar carries the image's file name plus '.sprite'. Its rect starts at (2, 4) and
        // ends at 2 + 4 = 6 of 8 across and 4 + 8 = 12 of 16 along the height, inside the picture.
        WriteFile(root / "Common/UIScrollView/UITextures/Scrollbar.png.sprite",
                  "# the thumb only\nrect 2 4 4 8\npivot 0.5 0\nppu 50\nborder 1 2 1 2\n");
        WritePng(root / "Common/Icon.png", 2, 3, 2);
        WriteFile(root / "Data/Notes.txt", "こんにちは\n");
        WriteFile(root / "Data/Tuning.asset", "speed 3");
        WriteFile(root / "Materials/Glow.mat",
                  "texture Common/Icon.png\nfloat _Alpha 0.5\ncolor _AddColor 1 0 0 1\n");
        WriteFile(root / "Fonts/Round.font", "resource Fonts__ZavelRound_B\n");
        WriteFile(root / "Templates/Dialog.template", "template InBuild/Test/Dialog\n");
        WriteFile(root / "Anim/Open.anim", "clip bytes");
        WriteFile(root / "Anim/Main.controller", "controller bytes");
        WriteFile(root / "Anim/Intro.playable", "timeline bytes");
        WriteFile(root / "Sounds/se.sheet", "sheet bytes");
        // README.md and .hidden are passed over by the packer without an error; neither appears in
        // the list of names.
        WriteFile(root / "README.md", "notes on the folder");
        WriteFile(root / ".hidden", "editor state");
        // A template asset whose path is not registered fails to load, so this has to happen
        // before Dialog is asked for.
        harness.GetRuntime().Templates().Register("InBuild/Test/Dialog", [](SceneObject& parent) {
            return SceneObject::Create("Dialog", &parent);
        });

        bundleFile = folder / "test.bundle";
        WriteAllBytes(bundleFile, WriteBundle(bundlepack::CollectEntries({root, kPrefix, {}})));
        auto request = AssetBundle::OpenFileAsync(bundleFile);
        bundle = request->Bundle();
        ASSERT_TRUE(bundle) << request->Error();
    }

    std::string Full(const std::string& path) const { return kPrefix + path; }

    // Members are destroyed from last to first: the fixture's bundle reference goes before the
    // harness, and the temporary folder goes last.
    storage_test::TempFolder folder;
    testing::Harness harness;
    std::filesystem::path bundleFile;
    std::shared_ptr<AssetBundle> bundle;
};

TEST_F(PackedBundleTest, ListsEveryAssetOnceAsALowerCasedFullPath) {
    // SetUp writes 14 files and 11 names remain: the sidecar, README.md and .hidden have none, and
    // a picture is listed once although it is stored as a texture and a sprite. The names come in
    // ascending order.
    EXPECT_THAT(
        bundle->AssetNames(),
        ElementsAre(
            "assets/_zavel/bundles/anim/intro.playable",
            "assets/_zavel/bundles/anim/main.controller", "assets/_zavel/bundles/anim/open.anim",
            "assets/_zavel/bundles/common/icon.png",
            "assets/_zavel/bundles/common/uiscrollview/uitextures/scrollbar.png",
            "assets/_zavel/bundles/data/notes.txt", "assets/_zavel/bundles/data/tuning.asset",
            "assets/_zavel/bundles/fonts/round.font", "assets/_zavel/bundles/materials/glow.mat",
            "assets/_zavel/bundles/sounds/se.sheet",
            "assets/_zavel/bundles/templates/dialog.template"));
}

TEST_F(PackedBundleTest, SpritesComeBackCutFromTheirTexture) {
    SpritePtr thumb = bundle->Load<Sprite>("Scrollbar");
    ASSERT_TRUE(thumb);
    EXPECT_EQ(thumb->name, "Scrollbar");
    EXPECT_EQ(thumb->rect, (Rect{2, 4, 4, 8}));
    EXPECT_EQ(thumb->pivot, (Vec2{0.5f, 0}));
    EXPECT_EQ(thumb->pixelsPerUnit, 50);
    EXPECT_EQ(thumb->borderLeft, 1);
    EXPECT_EQ(thumb->borderBottom, 2);
    EXPECT_EQ(thumb->borderRight, 1);
    EXPECT_EQ(thumb->borderTop, 2);
    // Compares pointers: the sprite shares the texture that a direct load returns instead of
    // holding its own copy.
    EXPECT_EQ(thumb->texture, bundle->Load<Texture>("Scrollbar"));

    // Without a sidecar a picture is one whole sprite, centred.
    SpritePtr icon = bundle->Load<Sprite>("Icon");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->rect, (Rect{0, 0, 2, 3}));
    EXPECT_EQ(icon->pivot, (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(icon->pixelsPerUnit, 100);
    ASSERT_TRUE(icon->texture);
    EXPECT_EQ(icon->texture->Name(), "Icon");
    // PNG keeps texels exactly, so the pixels can be compared with the pattern they were made
    // from.
    EXPECT_EQ(icon->texture->Pixels(), assets_test::PatternTexture(2, 3, 2).Pixels());
}

TEST_F(PackedBundleTest, EveryOtherKindComesBackAsPacked) {
    auto notes = bundle->Load<TextAsset>("notes");
    ASSERT_TRUE(notes);
    // The lookup ignores case, but the asset's name keeps the capitals it was packed with.
    EXPECT_EQ(notes->name, "Notes");
    EXPECT_EQ(notes->Text(), "こんにちは\n");
    auto tuning = bundle->Load<DataAsset>("Tuning");
    ASSERT_TRUE(tuning);
    EXPECT_EQ(tuning->Text(), "speed 3");

    // The elements are held through the base ByteAsset, so one loop can check kinds that carry
    // their bytes undecoded.
    const std::vector<std::pair<std::shared_ptr<const ByteAsset>, std::string>> raw = {
        {bundle->Load<AnimationClipData>("Open"), "clip bytes"},
        {bundle->Load<AnimatorControllerData>("Main"), "controller bytes"},
        {bundle->Load<TimelineData>("Intro"), "timeline bytes"},
        {bundle->Load<CueSheetAsset>("se"), "sheet bytes"},
    };
    for (const auto& [asset, text] : raw) {
        ASSERT_TRUE(asset) << text;
        EXPECT_EQ(asset->Text(), text);
    }

    auto glow = bundle->Load<MaterialAsset>("Glow");
    ASSERT_TRUE(glow);
    EXPECT_EQ(glow->name, "Glow");
    // The material file says 'Common/Icon.png', relative to the packed folder; packing puts the
    // prefix in front, which makes it the full name of an entry in this bundle.
    EXPECT_EQ(glow->textureName, Full("Common/Icon.png"));
    EXPECT_EQ(glow->texture, bundle->Load<Texture>("Icon"));
    EXPECT_EQ(glow->floats.at("_Alpha"), 0.5f);
    EXPECT_EQ(glow->colors.at("_AddColor"), (Color{1, 0, 0, 1}));

    auto font = bundle->Load<FontAsset>("Round");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->resourceName, "Fonts__ZavelRound_B");

    auto dialog = bundle->Load<ObjectTemplateAsset>("Dialog");
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->name, "Dialog");
    EXPECT_EQ(dialog->templatePath, "InBuild/Test/Dialog");
}

TEST_F(PackedBundleTest, NamesResolveByFullPathFileNameOrStemInAnyCase) {
    TexturePtr icon = bundle->Load<Texture>(Full("Common/Icon.png"));
    ASSERT_TRUE(icon);
    struct Case {
        std::string name;
        bool found;
    };
    // A name has to match as a whole: the full path, the file name or the stem. 'Icon.txt' shares
    // the stem but not the extension, and 'Ico' is merely the start of one.
    const std::vector<Case> cases = {
        {"ASSETS/_ZAVEL/BUNDLES/COMMON/ICON.PNG", true},
        {"Icon.png", true},
        {"icon", true},
        {"ICON", true},
        {"Common/Icon", false},  // a partial path is no name
        {"Common/Icon.png", false},
        {"Icon.txt", false},
        {"Ico", false},
        {"", false},
    };
    for (const Case& c : cases) {
        TexturePtr found = bundle->Load<Texture>(c.name);
        EXPECT_EQ(found, c.found ? icon : nullptr) << "'" << c.name << "'";
    }
    // The name is right, the kind is not.
    EXPECT_FALSE(bundle->Load<TextAsset>("Icon"));
    EXPECT_FALSE(bundle->Load<MaterialAsset>("Notes"));
}

TEST_F(PackedBundleTest, AssetsTakenOutOutliveTheBundle) {
    SpritePtr thumb = bundle->Load<Sprite>("Scrollbar");
    auto notes = bundle->Load<TextAsset>("Notes");
    ASSERT_TRUE(thumb && notes);
    // Copied before the unload, so the later comparison is against the texels as they were while
    // the bundle was open.
    std::vector<std::uint8_t> pixels = thumb->texture->Pixels();

    bundle->Unload();
    bundle.reset();  // the last reference to the bundle itself

    EXPECT_EQ(thumb->texture->Pixels(), pixels);
    EXPECT_EQ(thumb->rect, (Rect{2, 4, 4, 8}));
    EXPECT_EQ(notes->Text(), "こんにちは\n");
}

TEST_F(PackedBundleTest, LoadsFromAnUnloadedBundleAreRefused) {
    bundle->Unload();
    EXPECT_TRUE(bundle->IsUnloaded());
    EXPECT_FALSE(bundle->Load<Sprite>("Scrollbar"));
    EXPECT_TRUE(bundle->AssetNames().empty());
    // One error in total: the refused Load reports itself, while IsUnloaded and AssetNames log
    // nothing.
    ASSERT_EQ(harness.LogsOfType(LogType::Error).size(), 1u);
    EXPECT_THAT(harness.LogsOfType(LogType::Error)[0].condition, HasSubstr("is unloaded"));
}

TEST_F(PackedBundleTest, AsyncLoadCallsBackInTheNextFrameNeverInsideTheCall) {
    // Holds one frame number per call, so it shows both when the callback ran and how often.
    std::vector<std::int64_t> calledInFrame;
    SpritePtr handed;
    auto request = bundle->LoadAsync<Sprite>("Scrollbar", [&](std::shared_ptr<Sprite> sprite) {
        calledInFrame.push_back(Time::FrameCount());
        handed = sprite;
    });
    // The result is held back until a frame is stepped, so a caller can finish its own set-up
    // before the callback runs.
    EXPECT_TRUE(calledInFrame.empty());
    EXPECT_FALSE(request->IsDone());

    std::int64_t frame = Time::FrameCount();
    harness.StepFrames(1);
    EXPECT_THAT(calledInFrame, ElementsAre(frame + 1));
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(handed, bundle->Load<Sprite>("Scrollbar"));
    EXPECT_EQ(request->Asset(), handed);

    harness.StepFrames(3);
    EXPECT_EQ(calledInFrame.size(), 1u);
}

// A load started by a task inside a frame is handed over in the following frame, and a missing
// asset is handed over as null the same way.
class AsyncLoader : public Component {
public:
    // events is kept as a reference, so the vector has to outlive the component's use of it; the
    // bundle is shared and kept alive.
    AsyncLoader(std::shared_ptr<AssetBundle> bundle, std::vector<std::string>& events)
        : bundle(std::move(bundle)), events(events) {}

protected:
    void OnStart() override { StartTask(Load()); }

private:
    Task Load() {
        // Reads the frame number when called, so the copy held by the callback reports the
        // callback's frame and not the request's.
        auto frame = [] { return std::to_string(Time::FrameCount()); };
        for (const char* name : {"Notes", "Missing"}) {
            events.push_back(std::string("ask ") + name + " " + frame());
            // The callback runs before co_await returns, so 'got' comes before 'resumed' within
            // one frame.
            auto request = bundle->LoadAsync<TextAsset>(
                name, [this, name, frame](std::shared_ptr<TextAsset> text) {
                    events.push_back(std::string("got ") + name + (text ? "" : " null") + " " +
                                     frame());
                });
            events.push_back(std::string("asked ") + name + " " + frame());
            co_await request;
            events.push_back(std::string("resumed ") + name + " " + frame());
        }
    }

    std::shared_ptr<AssetBundle> bundle;
    std::vector<std::string>& events;
};

TEST_F(PackedBundleTest, AsyncLoadsStartedInAFrameFinishInTheNext) {
    std::vector<std::string> events;
    harness.StepFrames(1);  // frame 1
    // Created between frames 1 and 2, so OnStart and the first request fall in frame 2.
    SceneObject::Create("Loader")->AddComponent<AsyncLoader>(bundle, events);
    harness.StepFrames(4);  // frames 2 to 5
    // Notes is asked for in frame 2 and arrives in frame 3; the task resumes there and asks for
    // Missing at once, which arrives as null in frame 4. Two loads in a row thus cost two frames.
    EXPECT_THAT(events, ElementsAre("ask Notes 2", "asked Notes 2", "got Notes 3",
                                    "resumed Notes 3", "ask Missing 3", "asked Missing 3",
                                    "got Missing null 4", "resumed Missing 4"));
}

TEST_F(PackedBundleTest, AnAsyncLoadStillArrivesWhenTheBundleClosesMeanwhile) {
    std::shared_ptr<TextAsset> handed;
    bundle->LoadAsync<TextAsset>("Notes", [&](std::shared_ptr<TextAsset> text) { handed = text; });
    // A load accepted before Unload is still completed, unlike a Load made after it, and the
    // callback comes although the returned request was dropped.
    bundle->Unload();
    harness.StepFrames(1);
    ASSERT_TRUE(handed);
    EXPECT_EQ(handed->Text(), "こんにちは\n");
}

// Waiting on the open from a task: the task goes on in the frame after the worker finished.
class BundleOpener : public Component {
public:
    // opened refers to the test's own variable, which the test watches to learn that the task got
    // its bundle.
    BundleOpener(std::filesystem::path path, std::shared_ptr<AssetBundle>& opened)
        : path(std::move(path)), opened(opened) {}

protected:
    void OnStart() override { StartTask(Open()); }

private:
    Task Open() {
        auto request = AssetBundle::OpenFileAsync(path);
        co_await request;
        // A failed open would leave opened null, and the test would then run out of frames and
        // fail.
        opened = request->Bundle();
    }

    std::filesystem::path path;
    std::shared_ptr<AssetBundle>& opened;
};

TEST_F(PackedBundleTest, ATaskCanAwaitTheOpen) {
    std::shared_ptr<AssetBundle> opened;
    SceneObject::Create("Opener")->AddComponent<BundleOpener>(bundleFile, opened);
    // The worker needs real time; frames are cheap, so step until it is there.
    ASSERT_TRUE(harness.StepUntil([&] { return opened != nullptr; }, 100000));
    EXPECT_EQ(opened->AssetNames(), bundle->AssetNames());
}

TEST_F(PackedBundleTest, OpeningTheSameBytesFromMemoryGivesTheSameBundle) {
    auto request = AssetBundle::OpenBytesAsync(*ReadAllBytes(bundleFile), "copy");
    std::shared_ptr<AssetBundle> copy = request->Bundle();
    ASSERT_TRUE(copy) << request->Error();
    // Bundle() has already given the result, so the request is done without a frame being stepped.
    EXPECT_TRUE(request->IsDone());
    EXPECT_TRUE(request->Error().empty());
    EXPECT_EQ(copy->Name(), "copy");
    EXPECT_EQ(copy->AssetNames(), bundle->AssetNames());
    // Separate bundles hand out separate assets.
    EXPECT_NE(copy->Load<Texture>("Icon"), bundle->Load<Texture>("Icon"));
}

}  // namespace
}  // namespace engine
