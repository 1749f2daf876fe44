#pragma once

#include "Common/AssetBundle/AssetBundleIndex.h"

namespace Zavel::Common::AssetBundle::implement {

// The loader's view of the local asset-bundle list: a path's key is its path hash, an entry is
// the local list's record under that key, and its file lies in the asset cache. Read at each
// look-up, so bundles recorded by a download are found at once. Main thread only.
class AssetBundleListIndex final : public AssetBundleIndex {
public:
    std::string KeyOf(std::string_view lowerPrefixedPath) const override;
    // A record whose path or hash is not of the hashed forms names no file of the cache: it
    // reads as listed without a bundle, so a load reports it and opens nothing.
    std::optional<Entry> Find(std::string_view key) const override;
};

}  // namespace Zavel::Common::AssetBundle::implement
