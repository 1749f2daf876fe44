#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/AssetBundle/implement/AssetBundleList.h"

namespace Zavel::Common::AssetBundle {

// Keeps the bundles on disk in step with the content server: fetches the list the game
// server names, tells per download group what is missing, downloads groups and deletes
// the whole cache on request. Main thread only; callbacks arrive on the main thread.
class AssetBundleDownloader {
public:
    // A list of this many bytes unpacked is far beyond any real one; a larger one is refused.
    static constexpr std::size_t MaxListBytes = std::size_t{64} << 20;

    using ErrorCallback = std::function<void(std::int64_t)>;

    static AssetBundleDownloader& Instance();

    // A list that cannot be unpacked or read, or that names a hash not of the hash form,
    // ends with errorCallback(-1) and changes nothing. The first call of a run first drops
    // the local bundles whose files are not whole, so that the list brings them again, and
    // the downloads an earlier run left unsaved; the files are read on a worker, so that call
    // answers in a later frame, as a fetch does.
    void DownloadAssetBundleList(std::int32_t version, const std::string& hash,
                                 std::function<void()> successCallback,
                                 ErrorCallback errorCallback);
    std::int32_t GetAssetBundleVersion();

    int GetDownloadFileCount(const std::vector<std::string>& downloadTypeList) const;
    int GetStandardDownloadFileCount() const;
    int GetAddDownloadFileCount() const;
    int GetAllDownloadFileCount() const;

    // Sums in 64 bits: thousands of bundles can pass 2 GiB, and a wrapped sum would pass
    // the free-space check.
    std::int64_t CalculateDownloadSize(const std::string& downloadType) const;
    std::int64_t CalculateStandardDownloadSize() const;
    std::int64_t CalculateAddDownloadSize() const;
    std::int64_t CalculateAllDownloadSize() const;
    std::int64_t CalculateDownloadUnpackFileSize(const std::string& downloadType) const;
    std::int64_t CalculateStandardDownloadUnpackFileSize() const;
    std::int64_t CalculateAddDownloadUnpackFileSize() const;
    std::int64_t CalculateAllDownloadUnpackFileSize() const;

    void DownloadAssetBundle(const std::vector<std::string>& downloadTypeList,
                             std::function<void(int)> downloadCountCallback,
                             std::function<void()> completeCallback, ErrorCallback errorCallback);
    void DownloadStandardAssetBundle(std::function<void(int)> downloadCountCallback,
                                     std::function<void()> completeCallback,
                                     ErrorCallback errorCallback);
    void DownloadAddDownloadAssetBundle(std::function<void(int)> downloadCountCallback,
                                        std::function<void()> completeCallback,
                                        ErrorCallback errorCallback);
    void DownloadAllAssetBundle(std::function<void(int)> downloadCountCallback,
                                std::function<void()> completeCallback,
                                ErrorCallback errorCallback);

    void DeleteAllDownloadedFile(std::function<void()> onFinish);

    // Forgets the difference and the check of the files on disk, as at the start of a run;
    // for tests.
    void Reset() {
        assetBundleListDifferenceData.reset();
        localBundlesChecked = false;
        localCheck.reset();
    }

private:
    using Data = implement::AssetBundleList::AssetBundleData;

    // Reads the saved bundles on a worker, drops the damaged ones on the main thread, then
    // runs `then`.
    void CheckLocalBundles(std::function<void()> then);
    void FetchAssetBundleList(std::int32_t version, const std::string& hash,
                              const std::function<void()>& successCallback,
                              const ErrorCallback& errorCallback);
    const std::vector<Data>* Group(const std::string& downloadType) const;
    std::int64_t SumMissing(const std::string& downloadType, std::int32_t Data::*size) const;

    std::optional<implement::AssetBundleList::DifferenceData> assetBundleListDifferenceData;
    bool localBundlesChecked = false;
    // The fetches waiting on the check of the files while it runs.
    std::weak_ptr<std::vector<std::function<void()>>> localCheck;
    // Gives each list download a file of its own.
    std::uint64_t listDownloadNumber = 0;
};

}  // namespace Zavel::Common::AssetBundle
