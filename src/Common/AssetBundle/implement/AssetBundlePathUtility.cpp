#include "Common/AssetBundle/implement/AssetBundlePathUtility.h"

#include <stdexcept>

#include "engine/assets/bundle_format.h"
#include "engine/storage/app_paths.h"

namespace Zavel::Common::AssetBundle::implement {
namespace {

void RequireHashedForms(const AssetBundleList::AssetBundleData& data) {
    if (!AssetBundleList::IsHashedPath(data.Path) || !AssetBundleList::IsHash(data.Hash)) {
        throw std::invalid_argument("not a hashed bundle path and hash: " + data.Path);
    }
}

}  // namespace

std::filesystem::path AssetBundlePathUtility::AssetBundleRootPath() {
    return engine::AppPaths::DataDirectory() / "AssetBundle" / "";
}

std::filesystem::path AssetBundlePathUtility::LocalAssetBundleListPath() {
    return AssetBundleRootPath() / "AssetBundleList" / "AssetBundleListLocal.json";
}

std::filesystem::path AssetBundlePathUtility::NewAssetBundleListPath() {
    return AssetBundleRootPath() / "AssetBundleList" / "AssetBundleListNew.json";
}

std::filesystem::path AssetBundlePathUtility::DownloadingFolderPath() {
    return AssetBundleRootPath() / "Downloading";
}

std::string AssetBundlePathUtility::InBundleAssetBundleFileName() {
    return "InBuildAssetBundle" + std::string(engine::kBundleFileExtension);
}

std::filesystem::path AssetBundlePathUtility::MakeAssetBundleLocalStragePath(
    const AssetBundleList::AssetBundleData& assetBundleData) {
    RequireHashedForms(assetBundleData);
    return AssetBundleRootPath() / assetBundleData.Path /
           (assetBundleData.Hash + std::string(engine::kBundleFileExtension));
}

std::string AssetBundlePathUtility::MakeAssetBundleCdnPath(
    const AssetBundleList::AssetBundleData& assetBundleData) {
    RequireHashedForms(assetBundleData);
    return std::string(AssetBundleCdnRootPath) + GetPlatformPath() + "/" + assetBundleData.Path +
           "/" + assetBundleData.Hash;
}

std::string AssetBundlePathUtility::MakeAssetBundleListCdnPath(std::string_view listHash) {
    if (!AssetBundleList::IsHash(listHash)) {
        throw std::invalid_argument("not a list hash: " + std::string(listHash));
    }
    return std::string(AssetBundleCdnRootPath) + GetPlatformPath() + "/AssetBundleList_" +
           std::string(listHash) + ".gz";
}

}  // namespace Zavel::Common::AssetBundle::implement
