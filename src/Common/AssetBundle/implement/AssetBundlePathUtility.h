#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "Common/AssetBundle/implement/AssetBundleList.h"

namespace Zavel::Common::AssetBundle::implement {

// Where the asset cache lies on disk and the bundle tree on the content server.
class AssetBundlePathUtility {
public:
    static constexpr std::string_view InBuildAssetBundlePath = "InBuild/";
    static constexpr std::string_view AssetBundleCdnRootPath = "AssetBundle/";

    // The data folder's "AssetBundle/", read at each call so that a test's data folder counts.
    static std::filesystem::path AssetBundleRootPath();
    static std::filesystem::path LocalAssetBundleListPath();
    static std::filesystem::path NewAssetBundleListPath();
    // Where bundles arrive before their check and save: no bundle's path segment can name it,
    // so nothing below it is ever taken for a saved bundle.
    static std::filesystem::path DownloadingFolderPath();
    static std::string InBundleAssetBundleFileName();
    static std::string GetPlatformPath() { return "Android"; }

    // Root + Path + "/" + Hash + the bundle extension. Only for entries of the hashed
    // forms, which AssetBundleList::Parse guarantees; anything else throws
    // std::invalid_argument rather than naming a file outside the cache.
    static std::filesystem::path MakeAssetBundleLocalStragePath(
        const AssetBundleList::AssetBundleData& assetBundleData);
    // "AssetBundle/Android/" + Path + "/" + Hash, below the content-server root.
    static std::string MakeAssetBundleCdnPath(
        const AssetBundleList::AssetBundleData& assetBundleData);
    // "AssetBundle/Android/AssetBundleList_" + hash + ".gz"; throws for a hash not of the hash
    // form.
    static std::string MakeAssetBundleListCdnPath(std::string_view listHash);
};

}  // namespace Zavel::Common::AssetBundle::implement
