/*
 * Builds the content server's folders from one or more asset trees. BuildContent first gathers the
 * files of all roots, then maps each asset path to its hashed path, and only then packs, enciphers
 * and writes one bundle per file, because dependencies are looked up in the finished map. The
 * bundle list and the small version file that names it come last, after every bundle and picture
 * is on disk. Failures travel as exceptions, so an error part way ends the build before the steps
 * behind it.
 */
#include "tools/contentbuild/content_build.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/assets/bundle_writer.h"
#include "engine/crypto/gzip.h"
#include "engine/storage/files.h"
#include "engine/text/case.h"
#include "src/Common/AssetBundle/implement/AssetBundleCryptor.h"
#include "src/Common/AssetBundle/implement/AssetBundleList.h"
#include "tools/bundlepack/folder_packer.h"

namespace contentbuild {
namespace {

namespace fs = std::filesystem;
using Zavel::Common::AssetBundle::implement::AssetBundleCryptor;
using Zavel::Common::AssetBundle::implement::AssetBundleList;

// The closing slash matters: DownloadGroupOf uses the length of this text as the position where
// the id starts.
constexpr std::string_view kStageMapRoot = "Ids/StageMap/StageMap/";
constexpr std::string_view kDependencySuffix = ".deps";

// Names the files that are no assets of their own. A ".deps" file is left out of the listing here
// but is still read, through ReadDependencies, when the asset it belongs to is packed.
bool IsSidecar(const fs::path& file) {
    const std::string name = file.filename().string();
    return name.starts_with('.') || name.ends_with(".md") || name.ends_with(".sprite") ||
           name.ends_with(kDependencySuffix);
}

// "Common/UIScrollView/UITextures/Scrollbar" for ".../Scrollbar.png".
std::string AssetPathOf(const fs::path& root, const fs::path& file) {
    fs::path relative = fs::relative(file, root);
    relative.replace_extension();
    return relative.generic_string();
}

// Lower-cased before hashing, so spellings that differ only in case lead to the same hashed path.
std::string HashedPathOf(std::string_view assetPath) {
    return AssetBundleCryptor::ToHashPath(
        engine::ToLowerInvariant("AssetBundle/" + std::string(assetPath)));
}

std::vector<std::string> ReadDependencies(const fs::path& file) {
    std::vector<std::string> dependencies;
    // The suffix goes after the full file name, extension included: "Scrollbar.png" is described
    // by "Scrollbar.png.deps". No such file means no dependencies, while one that exists but
    // cannot be read stops the build.
    const fs::path sidecar = file.string() + std::string(kDependencySuffix);
    if (!engine::Exists(sidecar)) {
        return dependencies;
    }
    const auto text = engine::ReadAllText(sidecar);
    if (!text) {
        throw std::runtime_error("cannot read " + sidecar.string());
    }
    std::size_t start = 0;
    while (start < text->size()) {
        std::size_t end = text->find('\n', start);
        // A last line without a newline ends at the end of the text; start then moves one past it
        // and the loop stops.
        end = end == std::string::npos ? text->size() : end;
        std::string line = text->substr(start, end - start);
        // isspace is undefined for negative values, which a plain char can hold for non-ASCII
        // bytes, hence the cast. Carriage returns are trimmed here too.
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) {
            line.pop_back();
        }
        if (!line.empty() && !line.starts_with('#')) {
            dependencies.push_back(line);
        }
        start = end + 1;
    }
    return dependencies;
}

void WriteFile(const fs::path& path, std::span<const std::uint8_t> bytes) {
    // The parent folders must exist before the file is written; if creating them fails, the write
    // is not tried.
    if (engine::CreateDirectories(path.parent_path()) ||
        engine::WriteAllBytesAtomic(
            path, bytes,
            engine::kOwnerReadWrite | fs::perms::group_read | fs::perms::others_read)) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

void CopyPictures(const fs::path& root, const fs::path& out) {
    if (root.empty() || !fs::is_directory(root)) {
        return;
    }
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || IsSidecar(entry.path())) {
            continue;
        }
        const auto bytes = engine::ReadAllBytes(entry.path());
        if (!bytes) {
            throw std::runtime_error("cannot read " + entry.path().string());
        }
        const fs::path relative = fs::relative(entry.path(), root);
        // Both server roots get the same bytes, as they do for the bundles and the list.
        for (const char* folder : {"real", "review"}) {
            WriteFile(out / folder / "img" / relative, *bytes);
        }
    }
}

std::int32_t SizeOf(std::size_t bytes, const fs::path& file) {
    // Sizes are kept as 32-bit signed numbers, so 2147483647 bytes is the largest that passes; one
    // more is refused instead of turning negative.
    if (bytes > static_cast<std::size_t>(INT32_MAX)) {
        throw std::runtime_error("bundle larger than 2 GiB: " + file.string());
    }
    return static_cast<std::int32_t>(bytes);
}

}  // namespace

std::string DownloadGroupOf(std::string_view assetPath) {
    if (assetPath.starts_with(kStageMapRoot)) {
        const std::size_t idEnd = assetPath.find('/', kStageMapRoot.size());
        // Needs a non-empty id followed by a slash: "Ids/StageMap/StageMap/12/Map" gives
        // "ids/stagemap/stagemap/12", but "Ids/StageMap/StageMap/12" has no slash after the id and
        // falls through to the standard group. The prefixes are compared with case.
        if (idEnd != std::string_view::npos && idEnd > kStageMapRoot.size()) {
            return engine::ToLowerInvariant(assetPath.substr(0, idEnd));
        }
    }
    if (assetPath.starts_with("Sounds/Voice/") || assetPath.starts_with("Ids/Voice/")) {
        return engine::ToLowerInvariant(AssetBundleList::AddDownloadType);
    }
    return engine::ToLowerInvariant(AssetBundleList::StandardDownloadType);
}

BuildResult BuildContent(const BuildOptions& options) {
    // The weak form also accepts a folder that does not exist yet. Output and roots are all
    // resolved this way, so the prefix test below compares like with like.
    const fs::path out = fs::weakly_canonical(options.outputFolder);
    std::vector<fs::path> roots{fs::weakly_canonical(options.assetRoot)};
    for (const fs::path& extra : options.extraRoots) {
        roots.push_back(fs::weakly_canonical(extra));
    }
    struct Asset {
        fs::path root;
        fs::path file;
        std::string path;
    };
    std::vector<Asset> files;
    std::vector<fs::path> outsideRoots = roots;
    if (!options.pictureRoot.empty()) {
        outsideRoots.push_back(fs::weakly_canonical(options.pictureRoot));
    }
    for (const fs::path& root : outsideRoots) {
        // Compares whole path components: when every component of root is matched, the output is
        // root itself or lies below it. With root "/a/assets", "/a/assets/out" is refused and
        // "/a/assets2" is not.
        const bool inside =
            std::mismatch(root.begin(), root.end(), out.begin(), out.end()).first == root.end();
        if (out.empty() || inside) {
            throw std::runtime_error("the content output must lie outside " + root.string());
        }
    }
    for (const fs::path& root : roots) {
        if (!fs::is_directory(root)) {
            continue;
        }
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (entry.is_regular_file() && !IsSidecar(entry.path())) {
                files.push_back({root, entry.path(), AssetPathOf(root, entry.path())});
            }
        }
    }
    // By asset path, whichever tree holds it, so the same content always gives the same list.
    std::sort(files.begin(), files.end(),
              [](const Asset& a, const Asset& b) { return a.path < b.path; });

    std::error_code ignored;
    // The file list is complete by now, so an error while scanning the trees leaves the earlier
    // output as it was.
    fs::remove_all(out, ignored);

    std::map<std::string, std::string> hashedByAsset;
    for (const Asset& asset : files) {
        // Keys are lower-cased and carry no extension, so "Icon.png" in one tree and "icon.ogg" in
        // another collide and stop the build.
        if (!hashedByAsset.emplace(engine::ToLowerInvariant(asset.path), HashedPathOf(asset.path))
                 .second) {
            throw std::runtime_error("two assets share the path " + asset.path);
        }
    }

    AssetBundleList list;
    for (const Asset& asset : files) {
        const std::string& assetPath = asset.path;
        const fs::path& file = asset.file;
        bundlepack::PackOptions pack;
        // Each asset is packed against the tree it came from, which may be one of the extra roots.
        pack.root = asset.root;
        pack.prefix = "Assets/_Zavel/AssetBundle/";
        pack.files = {file};
        const std::vector<std::uint8_t> plain =
            engine::WriteBundle(bundlepack::CollectEntries(pack));
        const std::vector<std::uint8_t> sent = AssetBundleCryptor::EncryptAndCompression(plain);

        AssetBundleList::AssetBundleData data;
        data.Path = hashedByAsset.at(engine::ToLowerInvariant(assetPath));
        // The hash and FileSize describe the plain bundle, DownloadSize the enciphered and
        // compressed bytes that are really sent.
        data.Hash = AssetBundleCryptor::ToMD5String(plain);
        data.FileSize = SizeOf(plain.size(), file);
        data.DownloadSize = SizeOf(sent.size(), file);
        data.DownloadType = DownloadGroupOf(assetPath);
        for (const std::string& dependency : ReadDependencies(file)) {
            // Only the dependencies named in the asset's own sidecar are listed; those of its
            // dependencies are not followed. The lookup ignores case.
            const auto found = hashedByAsset.find(engine::ToLowerInvariant(dependency));
            if (found == hashedByAsset.end()) {
                throw std::runtime_error(file.string() +
                                         " depends on a missing asset: " + dependency);
            }
            data.DependenciesFilePathList.push_back(found->second);
        }
        for (const char* folder : {"real", "review"}) {
            // The hash is the file name and the hashed path its folder, so changed content gets a
            // new name.
            WriteFile(out / folder / "AssetBundle" / "Android" / data.Path / data.Hash, sent);
        }
        list.AddAssetBundle(data);
    }

    CopyPictures(options.pictureRoot, out);

    const std::string json = list.ToJson();
    const std::vector<std::uint8_t> jsonBytes(json.begin(), json.end());
    BuildResult result;
    // Taken over the JSON before compression, so the name of the list does not depend on the gzip
    // output.
    result.listHash = AssetBundleCryptor::ToMD5String(jsonBytes);
    result.bundleCount = static_cast<int>(files.size());
    const std::vector<std::uint8_t> packedList = engine::Gzip(jsonBytes);
    for (const char* folder : {"real", "review"}) {
        WriteFile(out / folder / "AssetBundle" / "Android" /
                      ("AssetBundleList_" + result.listHash + ".gz"),
                  packedList);
    }
    const std::string version = R"({"version":)" + std::to_string(options.listVersion) +
                                R"(,"hash":")" + result.listHash + "\"}";
    // Written last, so the version file names a list that is already in place. It lies beside
    // "real" and "review", not inside them.
    WriteFile(out / "list_version.json", std::vector<std::uint8_t>(version.begin(), version.end()));
    return result;
}

}  // namespace contentbuild
