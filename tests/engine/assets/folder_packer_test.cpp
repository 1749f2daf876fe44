/*
 * Writes small folders to disk, packs them with bundlepack::CollectEntries and checks the entries,
 * or the AssetError that names the file at fault. Pack takes a list of files, and an empty list
 * stands for the whole folder below Root(). The refusals go through WriteBundle as well, because
 * the writer makes checks of its own, such as the one for clashing names. The last test leaves the
 * temporary folder and packs the project's content/resources, then opens the result and loads one
 * template by its full path.
 */
#include "tools/bundlepack/folder_packer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "asset_files.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_error.h"
#include "engine/assets/bundle_writer.h"
#include "engine/assets/object_template_asset.h"
#include "engine/storage/app_paths.h"
#include "engine/text/case.h"
#include "tests/engine/storage/temp_folder.h"

namespace engine {
namespace {

using assets_test::WriteFile;
using assets_test::WritePng;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

class FolderPackerTest : public ::testing::Test {
protected:
    // Lies one level below the temporary folder, which leaves room for files outside the root, and
    // does not exist until a test creates it.
    fs::path Root() const { return folder / "root"; }
    std::vector<BundleEntry> Pack(std::vector<fs::path> files = {}) {
        // The prefix goes in front of the path relative to the root, so root/ui/a.png becomes
        // 'P/ui/a.png'.
        return bundlepack::CollectEntries({Root(), "P/", std::move(files)});
    }

    storage_test::TempFolder folder;
};

TEST_F(FolderPackerTest, RefusesWhatCannotBePackedNamingTheFile) {
    struct Case {
        std::string label;
        std::function<void(const fs::path&)> write;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"unknown extension", [](const fs::path& r) { WriteFile(r / "a/x.exe", "MZ"); },
         "a/x.exe: no asset type for the extension '.exe'"},
        {"no extension", [](const fs::path& r) { WriteFile(r / "Makefile", "all:"); },
         "Makefile: no asset type for the extension ''"},
        {"sidecar alone", [](const fs::path& r) { WriteFile(r / "a.png.sprite", "ppu 1"); },
         "a.png.sprite: a sprite sidecar without its image 'a.png'"},
        {"not an image", [](const fs::path& r) { WriteFile(r / "a.png", "text"); },
         "a.png: not a readable image"},
        {"sidecar with a texture",
         [](const fs::path& r) {
             WritePng(r / "a.png", 4, 4);
             WriteFile(r / "a.png.sprite", "texture b.png");
         },
         "a.png.sprite: a sidecar describes the image beside it"},
        {"sidecar rect outside",
         [](const fs::path& r) {
             WritePng(r / "a.png", 4, 4);
             WriteFile(r / "a.png.sprite", "rect 0 0 5 4");
         },
         "a.png.sprite: sprite 'P/a.png': the sprite rectangle lies outside"},
        {"sidecar unknown key",
         [](const fs::path& r) {
             WritePng(r / "a.png", 4, 4);
             WriteFile(r / "a.png.sprite", "\nscale 2");
         },
         "a.png.sprite: line 2: unknown sprite key 'scale'"},
        {"sidecar short rect",
         [](const fs::path& r) {
             WritePng(r / "a.png", 4, 4);
             WriteFile(r / "a.png.sprite", "rect 0 0 4");
         },
         "line 1: 'rect' takes 4 words, not 3"},
        {"material texture missing",
         [](const fs::path& r) { WriteFile(r / "m.mat", "texture t.png"); },
         "m.mat: its texture 't.png' is not an image packed with it"},
        {"material texture not an image",
         [](const fs::path& r) {
             WriteFile(r / "t.txt", "x");
             WriteFile(r / "m.mat", "texture t.txt");
         },
         "m.mat: its texture 't.txt' is not an image"},
        {"material parameter twice",
         [](const fs::path& r) { WriteFile(r / "m.mat", "float a 1\nfloat a 2"); },
         "m.mat: line 2: 'a' is given twice"},
        {"font without resource", [](const fs::path& r) { WriteFile(r / "f.font", "# none"); },
         "f.font: 'resource' is missing"},
        {"template twice",
         [](const fs::path& r) { WriteFile(r / "t.template", "template A\ntemplate B"); },
         "t.template: line 2: 'template' is given twice"},
        {"template with another key",
         [](const fs::path& r) { WriteFile(r / "t.template", "path A"); },
         "t.template: line 1: unknown key 'path'"},
        {"names differing in case",
         [](const fs::path& r) {
             WriteFile(r / "Notes.txt", "a");
             WriteFile(r / "notes.TXT", "b");
         },
         "two text entries"},
    };
    for (const Case& c : cases) {
        // The cases share one temporary folder, so the root is emptied first; a file left by an
        // earlier case could raise its own error before the one expected here.
        fs::remove_all(Root());
        fs::create_directories(Root());
        c.write(Root());
        try {
            WriteBundle(Pack());
            ADD_FAILURE() << "packed: " << c.label;
        } catch (const AssetError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.error)) << c.label;
        }
    }
}

TEST_F(FolderPackerTest, RefusesAMissingRootAndFilesOutsideIt) {
    // Has to come first: the root does not exist until the WriteFile below creates it.
    EXPECT_THROW(Pack(), AssetError);
    WriteFile(Root() / "in.txt", "in");
    WriteFile(folder / "out.txt", "out");
    // Both spellings of out.txt lead to a file that exists, so the refusal is about its place. A
    // relative name is taken from the root; missing.txt would lie below it but was not written.
    const std::vector<std::pair<fs::path, std::string>> cases = {
        {"../out.txt", "not below the root"},
        {folder / "out.txt", "not below the root"},
        {"missing.txt", "missing.txt: no such file"},
    };
    for (const auto& [file, error] : cases) {
        try {
            Pack({file});
            ADD_FAILURE() << "packed " << file;
        } catch (const AssetError& e) {
            EXPECT_THAT(e.what(), HasSubstr(error)) << file;
        }
    }
}

TEST_F(FolderPackerTest, PacksOnlyTheNamedFilesWithTheirSidecars) {
    WritePng(Root() / "ui/a.png", 4, 4);
    WriteFile(Root() / "ui/a.png.sprite", "pivot 0 0");
    WritePng(Root() / "ui/b.png", 4, 4);
    WriteFile(Root() / "notes.txt", "n");
    // One file is named relative to the root and one with the root in front; both forms are
    // accepted. ui/b.png stays out because it is not named.
    std::vector<BundleEntry> entries = Pack({"ui/a.png", Root() / "notes.txt"});
    std::vector<std::pair<std::string, AssetType>> got;
    for (const BundleEntry& entry : entries) {
        got.emplace_back(entry.name, entry.type);
    }
    // Two files give three entries, since an image yields a texture and a sprite. The order is by
    // name and not the order asked for, and the sidecar has no entry of its own.
    EXPECT_THAT(got,
                ElementsAre(std::pair<std::string, AssetType>{"P/notes.txt", AssetType::Text},
                            std::pair<std::string, AssetType>{"P/ui/a.png", AssetType::Texture},
                            std::pair<std::string, AssetType>{"P/ui/a.png", AssetType::Sprite}));
}

TEST_F(FolderPackerTest, TheSameContentPacksToTheSameBytes) {
    WritePng(Root() / "b/pic.png", 3, 3);
    WriteFile(Root() / "a/z.txt", "z");
    WriteFile(Root() / "m.mat", "float _Alpha 0.25\ncolor _AddColor 0 0.5 1 1\ntexture b/pic.png");
    // Collects and writes twice from the unchanged folder, so anything that varies between runs,
    // such as a clock time stored in the bundle, would break the equality.
    EXPECT_EQ(WriteBundle(Pack()), WriteBundle(Pack()));
}

// The package's in-build bundle is packed from content/resources with the project prefix; its
// names lower-case to the paths the in-build loader keys by.
TEST(InBuildContentTest, PacksToFullLowerCasedProjectPaths) {
    fs::path resources = AppPaths::ContentDirectory() / "resources";
    std::vector<BundleEntry> entries =
        bundlepack::CollectEntries({resources, "Assets/_Zavel/Resources/", {}});
    auto request = AssetBundle::OpenBytesAsync(WriteBundle(entries));
    ASSERT_TRUE(request->Bundle()) << request->Error();
    std::vector<std::string> names = request->Bundle()->AssetNames();
    EXPECT_THAT(names,
                Contains("assets/_zavel/resources/inbuild/common/zavelappcontroller.template"));
    for (const std::string& name : names) {
        EXPECT_EQ(name, ToLowerInvariant(name));
        EXPECT_TRUE(name.starts_with("assets/_zavel/resources/inbuild/")) << name;
    }
    auto controller = request->Bundle()->Load<ObjectTemplateAsset>(
        "assets/_zavel/resources/inbuild/common/zavelappcontroller.template");
    ASSERT_TRUE(controller);
    // Lower-casing touches the asset's name; the template path stored inside the entry keeps its
    // capitals.
    EXPECT_EQ(controller->templatePath, "InBuild/Common/ZavelAppController");
}

}  // namespace
}  // namespace engine
