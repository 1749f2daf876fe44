#include "Common/AssetBundle/implement/AssetBundleList.h"

#include <stdexcept>
#include <unordered_set>
#include <utility>

#include "Common/Json/JsonConverter.h"

namespace Zavel::Common::AssetBundle::implement {
namespace {

bool IsUpperHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

bool IsAsciiAlnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The difference's groups as they fill: the map hands out no writable values, and copying a
// group back in at every bundle costs the square of the list's length.
class DifferenceGroups {
public:
    void Append(const AssetBundleList::AssetBundleData& data) {
        const std::size_t* found = groupOf.Find(data.DownloadType);
        const std::size_t at = found != nullptr ? *found : groups.size();
        if (found == nullptr) {
            groupOf.Set(data.DownloadType, at);
            groups.push_back({data.DownloadType, {}});
        }
        groups[at].second.push_back(data);
    }

    void MoveInto(AssetBundleList::DifferenceData& difference) {
        for (auto& [type, group] : groups) {
            difference.NewAssetBundleListMap.Set(std::move(type), std::move(group));
        }
    }

private:
    Json::OrderedMap<std::string, std::size_t> groupOf;
    std::vector<std::pair<std::string, std::vector<AssetBundleList::AssetBundleData>>> groups;
};

}  // namespace

void AssetBundleList::AddAssetBundle(const AssetBundleData& data) {
    if (assetBundleMap.Contains(data.Path)) {
        throw std::invalid_argument("asset bundle already listed: " + data.Path);
    }
    assetBundleMap.Set(data.Path, data);
}

void AssetBundleList::SetAssetBundle(const AssetBundleData& data) {
    assetBundleMap.Set(data.Path, data);
}

void AssetBundleList::RemoveAssetBundles(const std::vector<std::string>& paths) {
    if (ListsAny(paths)) {
        *this = Without(paths);
    }
}

AssetBundleList AssetBundleList::Without(const std::vector<std::string>& paths) const {
    const std::unordered_set<std::string_view> gone(paths.begin(), paths.end());
    // The map has no erase: the rest is copied once, whatever the number that goes.
    AssetBundleList kept;
    kept.assetBundleMap.Reserve(assetBundleMap.size());
    for (const auto& [key, data] : assetBundleMap) {
        if (!gone.contains(key)) {
            kept.assetBundleMap.Set(key, data);
        }
    }
    return kept;
}

bool AssetBundleList::ListsAny(const std::vector<std::string>& paths) const {
    for (const std::string& path : paths) {
        if (assetBundleMap.Contains(path)) {
            return true;
        }
    }
    return false;
}

bool AssetBundleList::IsEqual(const AssetBundleList& other) const {
    if (this == &other) {
        return true;
    }
    if (assetBundleMap.size() != other.assetBundleMap.size()) {
        return false;
    }
    for (const auto& [key, data] : assetBundleMap) {
        const AssetBundleData* theirs = other.assetBundleMap.Find(key);
        if (theirs == nullptr || theirs->Hash != data.Hash) {
            return false;
        }
    }
    return true;
}

AssetBundleList::DifferenceData AssetBundleList::MakeDifferenceData(
    const AssetBundleList& newAssetBundleList) const {
    DifferenceData difference;
    DifferenceGroups groups;
    for (const auto& [key, local] : assetBundleMap) {
        const AssetBundleData* fresh = newAssetBundleList.assetBundleMap.Find(key);
        if (fresh == nullptr) {
            difference.DeleteAssetBundleList.push_back(local);
        } else if (fresh->Hash != local.Hash) {
            groups.Append(*fresh);
            difference.DeleteAssetBundleList.push_back(local);
        }
    }
    for (const auto& [key, fresh] : newAssetBundleList.assetBundleMap) {
        if (!assetBundleMap.Contains(key)) {
            groups.Append(fresh);
        }
    }
    groups.MoveInto(difference);
    return difference;
}

AssetBundleList::DifferenceData AssetBundleList::MakeSelfAllDifferenceData() const {
    DifferenceData difference;
    DifferenceGroups groups;
    for (const auto& [key, data] : assetBundleMap) {
        groups.Append(data);
    }
    groups.MoveInto(difference);
    return difference;
}

bool AssetBundleList::IsHashedPath(std::string_view path) {
    if (path.empty() || (path.size() + 1) % 9 != 0) {
        return false;
    }
    for (std::size_t i = 0; i < path.size(); ++i) {
        const bool separator = i % 9 == 8;
        if (separator ? path[i] != '/' : !IsUpperHex(path[i])) {
            return false;
        }
    }
    return true;
}

bool AssetBundleList::IsHash(std::string_view hash) {
    if (hash.empty() || hash.size() > 64) {
        return false;
    }
    for (const char c : hash) {
        if (!IsAsciiAlnum(c)) {
            return false;
        }
    }
    return true;
}

AssetBundleList AssetBundleList::Parse(std::string_view jsonText, int& refused) {
    refused = 0;
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (jsonText.starts_with(kByteOrderMark)) {
        jsonText.remove_prefix(kByteOrderMark.size());
    }
    AssetBundleList read =
        Json::JsonConverter::FromJson<AssetBundleList>(jsonText).value_or(AssetBundleList{});
    AssetBundleList list;
    for (const auto& [key, data] : read.assetBundleMap) {
        bool safe = key == data.Path && IsHashedPath(data.Path) && IsHash(data.Hash);
        for (const std::string& dependency : data.DependenciesFilePathList) {
            safe = safe && IsHashedPath(dependency);
        }
        if (safe) {
            list.assetBundleMap.Set(key, data);
        } else {
            ++refused;
        }
    }
    return list;
}

std::string AssetBundleList::ToJson() const {
    return Json::JsonConverter::ToJson(*this);
}

}  // namespace Zavel::Common::AssetBundle::implement
