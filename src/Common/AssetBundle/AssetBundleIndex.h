#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zavel::Common::AssetBundle {

// What the loader needs of the local asset-bundle list: the key of an asset path and the
// bundle listed under a key. The list's owner provides it; without one nothing is listed.
class AssetBundleIndex {
public:
    struct Entry {
        // Empty when the list holds the key without a usable record.
        std::string hash;
        // Keys of the bundles that must be open first, in order.
        std::vector<std::string> dependencies;
        // Where the downloaded bundle file lies.
        std::filesystem::path file;
    };

    virtual ~AssetBundleIndex() = default;
    // The list key of a lower-cased "assetbundle/…" path.
    virtual std::string KeyOf(std::string_view lowerPrefixedPath) const = 0;
    virtual std::optional<Entry> Find(std::string_view key) const = 0;
};

}  // namespace Zavel::Common::AssetBundle
