#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Json/OrderedMap.h"

namespace Zavel::Common::AssetBundle::implement {

// The content server's description of its bundle tree, or the client's record of
// the bundles it holds. Main thread only.
class AssetBundleList {
public:
    static constexpr std::string_view StandardDownloadType = "Standard";
    static constexpr std::string_view AddDownloadType = "Add";

    struct AssetBundleData {
        std::string Path;
        std::string Hash;
        std::int32_t FileSize = 0;
        std::int32_t DownloadSize = 0;
        std::string DownloadType;
        std::vector<std::string> DependenciesFilePathList;

        template <class Self = AssetBundleData>
        static constexpr auto Fields() {
            return std::tuple{
                Json::Field("Path", &Self::Path),
                Json::Field("Hash", &Self::Hash),
                Json::Field("FileSize", &Self::FileSize),
                Json::Field("DownloadSize", &Self::DownloadSize),
                Json::Field("DownloadType", &Self::DownloadType),
                Json::Field("DependenciesFilePathList", &Self::DependenciesFilePathList)};
        }
    };

    struct DifferenceData {
        Json::OrderedMap<std::string, std::vector<AssetBundleData>> NewAssetBundleListMap;
        std::vector<AssetBundleData> DeleteAssetBundleList;
    };

    const Json::OrderedMap<std::string, AssetBundleData>& AssetBundleMap() const {
        return assetBundleMap;
    }

    // Throws std::invalid_argument when the path is present.
    void AddAssetBundle(const AssetBundleData& data);
    void SetAssetBundle(const AssetBundleData& data);
    // One pass over the list however many paths are given; unlisted paths are passed over.
    void RemoveAssetBundles(const std::vector<std::string>& paths);
    // A copy of the list without those paths, built in the same one pass.
    AssetBundleList Without(const std::vector<std::string>& paths) const;
    bool ListsAny(const std::vector<std::string>& paths) const;

    // Same keys with the same hashes; sizes, groups and dependencies do not count.
    bool IsEqual(const AssetBundleList& other) const;
    // This list is the local one: what to fetch per group (changed bundles first,
    // then new ones) and which local bundles are outdated.
    DifferenceData MakeDifferenceData(const AssetBundleList& newAssetBundleList) const;
    DifferenceData MakeSelfAllDifferenceData() const;

    // Reads the JSON text (a leading byte-order mark is ignored). Entries whose path
    // or hash is not of the hashed forms, or that are filed under another key, are
    // refused: those texts become file names. Throws Json::JsonException for text
    // that is not a list; `refused` counts the entries left out.
    static AssetBundleList Parse(std::string_view jsonText, int& refused);
    std::string ToJson() const;

    // 8 upper-case hex digits a segment, "/" between ("1610E344/E5DECA82").
    static bool IsHashedPath(std::string_view path);
    // 1 to 64 ASCII letters and digits.
    static bool IsHash(std::string_view hash);

    template <class Self = AssetBundleList>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("assetBundleMap", &Self::assetBundleMap)};
    }

private:
    Json::OrderedMap<std::string, AssetBundleData> assetBundleMap;
};

}  // namespace Zavel::Common::AssetBundle::implement
