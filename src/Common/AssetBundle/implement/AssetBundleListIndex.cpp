#include "Common/AssetBundle/implement/AssetBundleListIndex.h"

#include "Common/AssetBundle/implement/AssetBundleCryptor.h"
#include "Common/AssetBundle/implement/AssetBundleListManager.h"
#include "Common/AssetBundle/implement/AssetBundlePathUtility.h"

namespace Zavel::Common::AssetBundle::implement {

std::string AssetBundleListIndex::KeyOf(std::string_view lowerPrefixedPath) const {
    return AssetBundleCryptor::ToHashPath(lowerPrefixedPath);
}

std::optional<AssetBundleIndex::Entry> AssetBundleListIndex::Find(std::string_view key) const {
    const AssetBundleList::AssetBundleData* data =
        AssetBundleListManager::GetAssetBundleList().AssetBundleMap().Find(std::string(key));
    if (!data) {
        return std::nullopt;
    }
    Entry entry;
    if (!AssetBundleList::IsHashedPath(data->Path) || !AssetBundleList::IsHash(data->Hash)) {
        return entry;
    }
    entry.hash = data->Hash;
    entry.dependencies = data->DependenciesFilePathList;
    entry.file = AssetBundlePathUtility::MakeAssetBundleLocalStragePath(*data);
    return entry;
}

}  // namespace Zavel::Common::AssetBundle::implement
