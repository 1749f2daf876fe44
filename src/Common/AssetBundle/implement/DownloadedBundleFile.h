#pragma once

#include <filesystem>
#include <utility>

#include "Common/AssetBundle/implement/AssetBundleList.h"

namespace Zavel::Common::AssetBundle::implement {

// A bundle as the content server sent it, streamed to the downloading folder and waiting for
// its check and save. The file goes with its last owner, whatever became of the save: a run
// cut off by a scene change, a damaged download and a saved bundle alike leave none behind.
class DownloadedBundleFile {
public:
    DownloadedBundleFile() = default;
    explicit DownloadedBundleFile(std::filesystem::path path) : path(std::move(path)) {}
    ~DownloadedBundleFile();
    DownloadedBundleFile(DownloadedBundleFile&& other) noexcept;
    DownloadedBundleFile& operator=(DownloadedBundleFile&& other) noexcept;
    DownloadedBundleFile(const DownloadedBundleFile&) = delete;
    DownloadedBundleFile& operator=(const DownloadedBundleFile&) = delete;

    // A name of its own in the downloading folder for each download of the process, so
    // that two downloads of one bundle never write the same file.
    static DownloadedBundleFile For(const AssetBundleList::AssetBundleData& data);

    const std::filesystem::path& Path() const { return path; }
    void Discard();

private:
    std::filesystem::path path;
};

}  // namespace Zavel::Common::AssetBundle::implement
