#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace contentbuild {

struct BuildOptions {
    // The downloadable asset tree: every file below it (sidecars, notes and dot-files
    // aside) is one asset and becomes one bundle.
    std::filesystem::path assetRoot;
    // Emptied and filled: "real/" and "review/" content-server roots and list_version.json.
    std::filesystem::path outputFolder;
    std::int32_t listVersion = 1;
    // More trees laid out as assetRoot is, whose files join it: generated assets, such as the
    // cue sheets made from the tone list.
    std::vector<std::filesystem::path> extraRoots;
    // Pictures the content server hands out by path as they are, unpacked (the notices' banners
    // at "img/information/{id}/{file}"): every file below it (notes and dot-files aside) is
    // copied to the same relative path below "real/img/" and "review/img/". None when empty.
    std::filesystem::path pictureRoot;
};

struct BuildResult {
    std::string listHash;
    int bundleCount = 0;
};

// The download group of an asset path: "ids/stagemap/stagemap/{id}" for the assets of
// one stage map, "add" for voices, "standard" for everything else.
std::string DownloadGroupOf(std::string_view assetPath);

// Packs, enciphers and lists the tree. Throws std::runtime_error (or the packer's
// engine::AssetError) naming the file that cannot be built; the output folder is then
// left without a list, so a stale one is never served as new.
BuildResult BuildContent(const BuildOptions& options);

}  // namespace contentbuild
