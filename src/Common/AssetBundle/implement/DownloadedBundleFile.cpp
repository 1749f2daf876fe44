#include "Common/AssetBundle/implement/DownloadedBundleFile.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "Common/AssetBundle/implement/AssetBundlePathUtility.h"
#include "engine/storage/files.h"

namespace Zavel::Common::AssetBundle::implement {

DownloadedBundleFile::~DownloadedBundleFile() {
    Discard();
}

DownloadedBundleFile::DownloadedBundleFile(DownloadedBundleFile&& other) noexcept
    : path(std::exchange(other.path, {})) {}

DownloadedBundleFile& DownloadedBundleFile::operator=(DownloadedBundleFile&& other) noexcept {
    if (this != &other) {
        Discard();
        path = std::exchange(other.path, {});
    }
    return *this;
}

DownloadedBundleFile DownloadedBundleFile::For(const AssetBundleList::AssetBundleData& data) {
    // Main thread only, as every download starts there.
    static std::uint64_t downloadNumber = 0;
    // One name without separators: no record can make it name a file outside the folder.
    std::string name = data.Path;
    std::replace(name.begin(), name.end(), '/', '-');
    name += "-" + data.Hash + "-" + std::to_string(++downloadNumber);
    return DownloadedBundleFile(AssetBundlePathUtility::DownloadingFolderPath() / name);
}

void DownloadedBundleFile::Discard() {
    if (!path.empty()) {
        // One that cannot be removed goes with the downloading folder at the next start.
        (void)engine::DeleteFile(path);
        path.clear();
    }
}

}  // namespace Zavel::Common::AssetBundle::implement
