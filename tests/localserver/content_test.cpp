// The content build and the content server's file lookup.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Common/AssetBundle/implement/AssetBundleCryptor.h"
#include "Common/AssetBundle/implement/AssetBundleList.h"
#include "engine/crypto/gzip.h"
#include "engine/storage/files.h"
#include "tools/contentbuild/content_build.h"
#include "tools/localserver/content_store.h"

namespace localserver {
namespace {

namespace fs = std::filesystem;
using Zavel::Common::AssetBundle::implement::AssetBundleCryptor;
using Zavel::Common::AssetBundle::implement::AssetBundleList;

// Builds small asset trees written into temporary folders and checks what lands on disk, then asks
// the content server's lookup for files by request path. The build tests write their sources, run
// BuildContent, and read the bundle list back through the hash in the build result, so the file
// name, the compression and the parsing are checked along with the entries. Stored bundles are
// then deciphered and compared with their entries. The tests share nothing but the temporary
// directory: each folder is emptied before use and has a name of its own, so neither an earlier
// run nor another test shows through.
fs::path FreshFolder(const std::string& name) {
    const fs::path folder = fs::path(::testing::TempDir()) / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// Makes the parent folders first, so a test can name a deep path without preparing it.
void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    engine::WriteAllText(file, text);
}

// The list the build wrote, every entry of it read; empty when there is none.
AssetBundleList ReadBuiltList(const fs::path& out, const contentbuild::BuildResult& built) {
    // The file name carries the list hash, so a wrong hash in the build result shows up here as a
    // missing file.
    const auto packed = engine::ReadAllBytes(out / "real/AssetBundle/Android" /
                                             ("AssetBundleList_" + built.listHash + ".gz"));
    // EXPECT and an early return, because the ASSERT macros return without a value and so cannot
    // stand in a function that returns one.
    EXPECT_TRUE(packed);
    if (!packed) {
        return {};
    }
    // Checked after parsing, since a list that lost entries would otherwise still come back and
    // look merely short.
    int refused = 0;
    AssetBundleList list =
        AssetBundleList::Parse(engine::StringFromBytes(engine::Gunzip(*packed, 1 << 20)), refused);
    EXPECT_EQ(refused, 0);
    return list;
}

TEST(ContentBuild, GroupsFollowTheAssetPath) {
    // Only the numbered stage map folder has a group of its own, in lower case and cut after the
    // number; without the number the path falls back to "standard". A Voice folder gives "add"
    // below Ids as well as below Sounds, while a sound outside one stays "standard".
    const std::pair<const char*, const char*> cases[] = {
        {"Common/UIScrollView/UITextures/Scrollbar", "standard"},
        {"Ids/StageMap/StageMap/12/Texture/Bg", "ids/stagemap/stagemap/12"},
        {"Ids/StageMap/StageMap/", "standard"},
        {"Ids/Voice/Chara01/Voice", "add"},
        {"Sounds/Voice/zvl_voice_01", "add"},
        {"Sounds/zvl_bgm_title", "standard"},
    };
    for (const auto& [path, group] : cases) {
        EXPECT_EQ(contentbuild::DownloadGroupOf(path), group) << path;
    }
}

TEST(ContentBuild, ListsEncipheredBundlesWithHashesSizesAndDependencies) {
    const fs::path assets = FreshFolder("content_build_assets");
    const fs::path out = FreshFolder("content_build_out");
    Write(assets / "Scenes/Test/Data/Base.txt", "base");
    Write(assets / "Scenes/Test/Data/User.txt", "user of base");
    // A .deps file stands beside its asset and names dependencies by asset path without extension.
    // The "# needs" line must be skipped, as the entry is compared below with a list of exactly
    // one dependency.
    Write(assets / "Scenes/Test/Data/User.txt.deps", "# needs\nScenes/Test/Data/Base\n");
    Write(assets / "Scenes/Test/Data/README.md", "notes are not assets");
    contentbuild::BuildOptions options{assets, out, 7, {}, {}};
    const contentbuild::BuildResult built = contentbuild::BuildContent(options);
    // Four files give two bundles: neither the .deps file nor README.md becomes one.
    EXPECT_EQ(built.bundleCount, 2);

    const AssetBundleList list = ReadBuiltList(out, built);
    ASSERT_EQ(list.AssetBundleMap().size(), 2u);
    // Bundles are keyed by a hash of "assetbundle/" and the asset path in lower case without its
    // extension, so Scenes/Test/Data/Base.txt is looked up as assetbundle/scenes/test/data/base.
    const std::string base = AssetBundleCryptor::ToHashPath("assetbundle/scenes/test/data/base");
    const std::string user = AssetBundleCryptor::ToHashPath("assetbundle/scenes/test/data/user");
    const auto* entry = list.AssetBundleMap().Find(user);
    ASSERT_NE(entry, nullptr);
    // Dependencies are listed as hash paths, the same form as the map's keys, not as the paths
    // written in the .deps file.
    EXPECT_EQ(entry->DependenciesFilePathList, std::vector<std::string>{base});
    EXPECT_EQ(entry->DownloadType, "standard");
    for (const char* root : {"real", "review"}) {
        const auto sent =
            engine::ReadAllBytes(out / root / "AssetBundle/Android" / entry->Path / entry->Hash);
        ASSERT_TRUE(sent) << root;
        // DownloadSize measures the enciphered file as stored, while FileSize and Hash describe
        // the bytes after deciphering and decompression. The file is therefore named after the MD5
        // of its plain contents.
        EXPECT_EQ(static_cast<std::int32_t>(sent->size()), entry->DownloadSize);
        const auto plain = AssetBundleCryptor::DecryptAndDecompression(*sent);
        EXPECT_EQ(static_cast<std::int32_t>(plain.size()), entry->FileSize);
        EXPECT_EQ(AssetBundleCryptor::ToMD5String(plain), entry->Hash);
    }
    // Compared as text, so the order of the fields and the absence of spaces count too; 7 is the
    // version given in the options.
    EXPECT_EQ(*engine::ReadAllText(out / "list_version.json"),
              R"({"version":7,"hash":")" + built.listHash + "\"}");

    // The same tree gives the same list: an unchanged build never makes clients download.
    EXPECT_EQ(contentbuild::BuildContent(options).listHash, built.listHash);
}

TEST(ContentBuild, AMissingDependencyFailsTheBuild) {
    const fs::path assets = FreshFolder("content_build_bad_assets");
    const fs::path out = FreshFolder("content_build_bad_out");
    Write(assets / "A/Data.txt", "a");
    // No asset in the tree has this path, so the build must throw rather than list a dependency
    // that has no bundle.
    Write(assets / "A/Data.txt.deps", "A/Nowhere\n");
    EXPECT_THROW(contentbuild::BuildContent({assets, out, 1, {}, {}}), std::runtime_error);
    EXPECT_THROW(contentbuild::BuildContent({assets, assets / "out", 1, {}, {}}),
                 std::runtime_error);
}

TEST(ContentBuild, AGeneratedTreeJoinsTheAuthoredOne) {
    const fs::path assets = FreshFolder("content_build_authored");
    const fs::path sheets = FreshFolder("content_build_generated");
    const fs::path out = FreshFolder("content_build_joined_out");
    Write(assets / "Scenes/Test/Data/Base.txt", "base");
    Write(sheets / "Sounds/zvl_bgm_menu.bytes", "generated");
    // The fourth field takes further asset trees. Paths count from each tree's own root, so the
    // generated file is found below as assetbundle/sounds/zvl_bgm_menu.
    contentbuild::BuildOptions options{assets, out, 1, {sheets}, {}};
    const contentbuild::BuildResult built = contentbuild::BuildContent(options);
    EXPECT_EQ(built.bundleCount, 2);
    const AssetBundleList list = ReadBuiltList(out, built);
    const auto* sheet = list.AssetBundleMap().Find(
        AssetBundleCryptor::ToHashPath("assetbundle/sounds/zvl_bgm_menu"));
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->DownloadType, "standard");

    // One asset path in both trees is one path too many.
    Write(assets / "Sounds/zvl_bgm_menu.txt", "authored too");
    // The extensions differ, but .bytes and .txt both drop away and leave Sounds/zvl_bgm_menu
    // twice.
    EXPECT_THROW(contentbuild::BuildContent(options), std::runtime_error);
}

TEST(ContentBuild, PicturesAreServedAsTheyAreBelowBothRoots) {
    const fs::path content = FreshFolder("content_build_pictures");
    const fs::path out = FreshFolder("content_build_pictures_out");
    Write(content / "assetbundle/Scenes/Test/Data/Base.txt", "base");
    // The length is given because the bytes hold a NUL: without it the string would end after 8 of
    // the 10 and the comparison would miss the tail.
    const std::string picture("\x89PNG\r\n\x1a\n\0\xff", 10);
    Write(content / "img/information/info_001/banner.png", picture);
    Write(content / "img/README.md", "notes stay home");
    contentbuild::BuildOptions options{content / "assetbundle", out, 1, {}, content / "img"};
    EXPECT_EQ(contentbuild::BuildContent(options).bundleCount, 1) << "a picture is no bundle";
    const ContentStore store(out);
    for (const char* root : {"real", "review"}) {
        IncomingRequest request;
        request.method = "GET";
        // The part after /content/ is the path below the build's output folder, so the store reads
        // straight from what was just built.
        request.target = std::string("/content/") + root + "/img/information/info_001/banner.png";
        const auto answer = store.Serve(request);
        ASSERT_TRUE(answer) << root;
        EXPECT_EQ(answer->status, 200) << root;
        EXPECT_EQ(answer->body, picture) << "byte for byte";
        EXPECT_FALSE(fs::exists(out / root / "img/README.md"));
    }
    // The output may not lie inside the pictures either: emptying it would delete them.
    options.outputFolder = content / "img/out";
    EXPECT_THROW(contentbuild::BuildContent(options), std::runtime_error);
    // Throwing is not enough: the sources must have survived the refused build.
    EXPECT_TRUE(fs::exists(content / "img/information/info_001/banner.png"));
}

TEST(ContentStore, ServesOnlyPlainPathsBelowItsRoots) {
    const fs::path folder = FreshFolder("content_store");
    Write(folder / "real/AssetBundle/Android/1610E344/abc", "bundle");
    // This file does exist in the store's folder, so the 404s for it below come from the lookup's
    // rules and not from its absence.
    Write(folder / "secret.txt", "not served");
    const ContentStore store(folder);
    struct Case {
        const char* method;
        const char* target;
        int status;
    };
    // A doubled slash at the very start and a query are tolerated, but a doubled slash further in,
    // a dot part or escaped dots give 404. So does a folder, and so does the review root, where
    // nothing was written. A method other than GET on an existing file gives 405.
    const Case cases[] = {
        {"GET", "/content/real/AssetBundle/Android/1610E344/abc", 200},
        {"GET", "//content/real/AssetBundle/Android/1610E344/abc?x=1", 200},
        {"GET", "/content/review/AssetBundle/Android/1610E344/abc", 404},
        {"GET", "/content/real/../secret.txt", 404},
        {"GET", "/content/real/AssetBundle/./Android/1610E344/abc", 404},
        {"GET", "/content/real//AssetBundle/Android/1610E344/abc", 404},
        {"GET", "/content/secret.txt", 404},
        {"GET", "/content/real/%2e%2e/secret.txt", 404},
        {"GET", "/content/real/AssetBundle", 404},
        {"POST", "/content/real/AssetBundle/Android/1610E344/abc", 405},
    };
    for (const Case& c : cases) {
        IncomingRequest request;
        request.method = c.method;
        request.target = c.target;
        const auto answer = store.Serve(request);
        // A refusal is still an answer: the store must speak for everything below /content/, even
        // where it finds nothing.
        ASSERT_TRUE(answer) << c.target;
        EXPECT_EQ(answer->status, c.status) << c.target;
        if (c.status == 200) {
            EXPECT_EQ(answer->body, "bundle");
        }
    }
    IncomingRequest api;
    api.method = "POST";
    api.target = "/title/info";
    // Outside /content/ there is no answer at all, which a caller can tell apart from a 404.
    EXPECT_FALSE(store.Serve(api));
    // The folder was filled by hand and not by a build, so there is no version to report.
    EXPECT_FALSE(ContentStore(folder).Version());
}

}  // namespace
}  // namespace localserver
