#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Zavel::Scenes::AreaMap {

// Brings a stage map's content (and its hard map's) to the device before the map opens: asks,
// checks the free storage, shows the progress and handles a failed run. Keeps no state.
class AreaMapStageMapAssetBundleDownloader {
public:
    // Exactly one callback runs (either may be absent), except after a fatal download error,
    // which leaves for the title.
    static void DownloadAssetBundle(const std::vector<std::string>& stageMapIdList,
                                    std::function<void()> onDownloaded,
                                    std::function<void()> onDownloadCancel);

    // The sizes of the types still to fetch, summed in 64 bits: a 32-bit sum wraps above
    // 2 GiB, shows a negative size and passes the storage check on a full disk.
    static std::int64_t DownloadSize(const std::vector<std::string>& downloadTypes,
                                     const std::function<std::int64_t(const std::string&)>& sizeOf);
    // What the confirmation shows: a size above 0 below 0.01 MB reads 0.01.
    static float Megabytes(std::int64_t bytes);
    // The content fits only below the free bytes.
    static bool Fits(std::int64_t neededBytes, std::int64_t freeBytes) {
        return neededBytes < freeBytes;
    }
};

}  // namespace Zavel::Scenes::AreaMap
