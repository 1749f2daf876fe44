#pragma once

#include <optional>
#include <string>

#include "Common/Network/Http/Protocol/Data/DisplayItemDatas.h"

namespace Zavel::Common::Data {

// What the title info answer tells the whole process: whether this is the store-review build,
// the currency items to show and the newest asset-bundle version. Main thread only.
class GlobalDataManager {
public:
    using DisplayItemDatas = Network::Http::Protocol::Data::DisplayItemDatas;

    static GlobalDataManager& Instance() {
        static GlobalDataManager instance;
        return instance;
    }

    bool IsReviewVersion() const { return isReviewVersion; }
    void SetIsReviewVersion(bool value) { isReviewVersion = value; }

    // Empty until the title info answer has been stored.
    const std::optional<DisplayItemDatas>& GetDisplayItemDatas() const { return displayItemDatas; }
    void SetGetDisplayItemDatas(std::optional<DisplayItemDatas> value) {
        displayItemDatas = std::move(value);
    }

    void SetLatestAssetBundleVersionData(int version, std::string hash) {
        latestAssetBundleVersion = version;
        latestAssetBundleHash = std::move(hash);
    }
    int LatestAssetBundleVersion() const { return latestAssetBundleVersion; }
    const std::string& LatestAssetBundleHash() const { return latestAssetBundleHash; }

private:
    GlobalDataManager() = default;

    bool isReviewVersion = false;
    std::optional<DisplayItemDatas> displayItemDatas;
    int latestAssetBundleVersion = 0;
    std::string latestAssetBundleHash;
};

}  // namespace Zavel::Common::Data
