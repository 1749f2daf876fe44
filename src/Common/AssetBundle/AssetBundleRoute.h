#pragma once

#include <string>
#include <string_view>

namespace Zavel::Common::AssetBundle {

// Where a load path leads: the in-build bundle for paths that begin with "InBuild/" in any
// case, the downloaded bundles for every other path.
struct AssetBundleRoute {
    static constexpr std::string_view InBuildPrefix = "InBuild/";
    static constexpr std::string_view DownloadPrefix = "AssetBundle/";

    static bool IsInBuild(std::string_view path);
    // "AssetBundle/" + path: the name a downloaded asset is listed and reported under.
    static std::string DownloadPath(std::string_view path);
    // The text after the last "/", case kept.
    static std::string_view AssetName(std::string_view path);
};

}  // namespace Zavel::Common::AssetBundle
