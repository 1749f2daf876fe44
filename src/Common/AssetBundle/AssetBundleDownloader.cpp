/*
 * Brings the local asset bundles in line with a server list. A fetch first has the saved bundles
 * checked on a worker, then downloads and reads the list, and keeps the difference between the
 * local and the new list in assetBundleListDifferenceData. The counts, sizes and download runs all
 * draw on that difference, so they find nothing until a fetch has made one. A finished run removes
 * outdated files, writes the local list on a worker and only then advances the local version. Slow
 * file work goes to workers, while the shared state changes in the callbacks.
 */
#include "Common/AssetBundle/AssetBundleDownloader.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "Common/AssetBundle/AssetBundleDownloadThread.h"
#include "Common/AssetBundle/DeleteAllDownloadedFileThread.h"
#include "Common/AssetBundle/LocalAssetBundleListWrite.h"
#include "Common/AssetBundle/implement/AssetBundleListManager.h"
#include "Common/AssetBundle/implement/AssetBundlePathUtility.h"
#include "Common/AssetBundle/implement/DownloadedBundleFile.h"
#include "Common/AssetBundle/implement/FetchedAssetBundleList.h"
#include "Common/AssetBundle/implement/LocalBundleCheck.h"
#include "Common/Error/ServerLog.h"
#include "Common/Network/Http/CdnDownloader.h"
#include "engine/core/log.h"
#include "engine/core/worker_job.h"
#include "engine/storage/files.h"
#include "engine/text/case.h"

namespace Zavel::Common::AssetBundle {
namespace {

using implement::AssetBundleList;
using implement::AssetBundleListManager;
using implement::AssetBundlePathUtility;

const std::string kStandard = std::string(AssetBundleList::StandardDownloadType);
const std::string kAdd = std::string(AssetBundleList::AddDownloadType);

}  // namespace

// Built on the first call and kept until the process ends; the callbacks below capture this
// without checking that it still lives.
AssetBundleDownloader& AssetBundleDownloader::Instance() {
    static AssetBundleDownloader downloader;
    return downloader;
}

void AssetBundleDownloader::DownloadAssetBundleList(std::int32_t version, const std::string& hash,
                                                    std::function<void()> successCallback,
                                                    ErrorCallback errorCallback) {
    // The callbacks move into one closure because the fetch may have to wait for the check. When
    // the check is already done and the hash is the local one, successCallback runs before this
    // method returns.
    auto fetch = [this, version, hash, successCallback = std::move(successCallback),
                  errorCallback = std::move(errorCallback)] {
        FetchAssetBundleList(version, hash, successCallback, errorCallback);
    };
    // Once a run, before the hash decides whether anything is fetched: bundles damaged on
    // disk since they were saved leave the local list, which then no longer matches.
    if (localBundlesChecked) {
        fetch();
        return;
    }
    CheckLocalBundles(std::move(fetch));
}

// Runs one check for however many fetches ask meanwhile: three calls during a check give one
// worker job and a list of three closures, called in the order they came.
void AssetBundleDownloader::CheckLocalBundles(std::function<void()> then) {
    // A fetch while the check runs waits for the same check.
    if (const auto waiting = localCheck.lock()) {
        waiting->push_back(std::move(then));
        return;
    }
    // Held by the job's callback alone, so that a scene change, which ends the job, leaves
    // neither the check nor the fetches waiting on it, and the next fetch checks anew.
    auto waiting = std::make_shared<std::vector<std::function<void()>>>();
    waiting->push_back(std::move(then));
    localCheck = waiting;
    // Passed from thread to thread in turn: filled before the job starts, worked on by the worker,
    // then read by the finishing callback. No two of them use it at once, so it has no lock.
    struct Check {
        // Where the local list file is read on the worker, as it is when nothing read it yet.
        std::filesystem::path listFile;
        // Set only when the worker read the list file itself; empty when the list was already in
        // memory.
        std::optional<AssetBundleListManager::LocalListRead> read;
        std::vector<Data> saved;
        std::vector<Data> damaged;
    };
    auto check = std::make_shared<Check>();
    // A loaded list is read here, before the job starts, so the worker has its own entries and
    // does not touch the list manager's. Otherwise a non-empty listFile tells the worker to read
    // the file first.
    if (AssetBundleListManager::IsLocalListLoaded()) {
        check->saved = implement::SavedLocalBundles(AssetBundleListManager::GetAssetBundleList());
    } else {
        check->listFile = AssetBundlePathUtility::LocalAssetBundleListPath();
    }
    engine::WorkerJob::Start(
        "LocalBundleCheck",
        [check] {
            if (!check->listFile.empty()) {
                check->read = AssetBundleListManager::ReadLocalAssetBundleList(check->listFile);
                check->saved = implement::SavedLocalBundles(check->read->list);
            }
            check->damaged = implement::FindDamagedBundles(check->saved);
        },
        [this, check, waiting] {
            if (localCheck.lock() != waiting) {
                // Forgotten by Reset.
                return;
            }
            // Both are set before the waiting fetches run: a callback that asks for the list again
            // then fetches directly, instead of adding to the vector while the loop below walks
            // it.
            localCheck.reset();
            localBundlesChecked = true;
            if (check->read) {
                // Not taken when something read the list meanwhile; the damaged bundles are
                // then dropped only where that list still holds them as they were.
                AssetBundleListManager::TakeLocalAssetBundleList(std::move(*check->read));
            }
            // Comes after the list read by the worker is taken, so that the damaged entries are
            // dropped from the list now in use.
            implement::DropDamagedLocalBundles(check->damaged);
            // Downloads a killed or cut-off run left behind; no run goes on before the list.
            (void)engine::DeleteDirectoryRecursive(AssetBundlePathUtility::DownloadingFolderPath());
            // The downloading folder has to be cleared before this, since a fetch creates it again
            // and downloads into it.
            for (const auto& fetch : *waiting) {
                fetch();
            }
        });
}

// Ends in one of the two callbacks: success when the hash is already local or the new list was
// read and saved, error with -1 for a bad hash or an unreadable list, or with the downloader's own
// code.
void AssetBundleDownloader::FetchAssetBundleList(std::int32_t version, const std::string& hash,
                                                 const std::function<void()>& successCallback,
                                                 const ErrorCallback& errorCallback) {
    // Nothing is compared here, so the difference data stays as it was; if no earlier fetch made
    // any, the counts are 0.
    if (hash == AssetBundleListManager::LocalAssetBundleListHash()) {
        successCallback();
        return;
    }
    std::string path;
    // A hash that cannot form a path is reported through errorCallback like any other failure, so
    // callers need no exception handling.
    try {
        path = AssetBundlePathUtility::MakeAssetBundleListCdnPath(hash);
    } catch (const std::invalid_argument& error) {
        engine::Log::Warning(error.what());
        errorCallback(-1);
        return;
    }
    // Streamed to a file and read on a worker: a list of thousands of bundles, held whole and
    // parsed in the callback, would stop the frames for as long as it takes.
    (void)engine::CreateDirectories(AssetBundlePathUtility::DownloadingFolderPath());
    // The number gives each attempt its own file, so two fetches of one hash do not write over
    // each other: with the counter at 4, the next two names end in -5 and -6.
    auto packed = std::make_shared<implement::DownloadedBundleFile>(
        AssetBundlePathUtility::DownloadingFolderPath() /
        ("AssetBundleList_" + hash + "-" + std::to_string(++listDownloadNumber)));
    Network::Http::CdnDownloader::DownloadBinaryFile(
        path, packed->Path(),
        [this, version, hash, packed, successCallback, errorCallback] {
            // The worker gets its own hold on the file, since packed lives only as long as the
            // request's callbacks.
            auto file = std::make_shared<implement::DownloadedBundleFile>(std::move(*packed));
            auto read = std::make_shared<implement::FetchedAssetBundleList>();
            // What the main thread is handed should the worker stop on an error of its own.
            read->fault = "unreadable: the read stopped";
            engine::WorkerJob::Start(
                "AssetBundleListRead",
                [file, read] {
                    *read = implement::ReadFetchedAssetBundleList(file->Path(), MaxListBytes);
                    // The list is in memory by now, so the packed copy can go, whether or not it
                    // could be read.
                    file->Discard();
                },
                [this, version, hash, read, successCallback, errorCallback] {
                    if (!read->list) {
                        // A cut or damaged copy fails like a broken transfer: nothing of the
                        // lists changes, and the caller's retry fetches it again.
                        Error::ServerLog::SendError(
                            Error::ServerLog::Request::Tag::NotHandleException,
                            "asset bundle list " + hash + " " + read->fault,
                            Error::ServerLog::ExcludeType::TagAndMessageEqual);
                        errorCallback(-1);
                        return;
                    }
                    // Refused entries do not fail the fetch: the rest of the list is used, and the
                    // log tells how many are left out.
                    if (read->refused > 0) {
                        engine::Log::Warning("asset bundle list " + hash + ": " +
                                             std::to_string(read->refused) + " entries refused");
                    }
                    // The new list must be in the manager before the difference is made from it,
                    // and the difference before successCallback, which may ask for counts and
                    // sizes at once.
                    AssetBundleListManager::SaveNewAssetBundleList(version, hash,
                                                                   std::move(*read->list));
                    assetBundleListDifferenceData = AssetBundleListManager::MakeDifferenceData();
                    successCallback();
                });
        },
        errorCallback);
}

// Gives the new version only when a new list is held, it is higher, and no standard bundle is
// pending. With local 5 and new 7, three standard bundles pending give 5; with only add-download
// bundles pending the answer is 7.
std::int32_t AssetBundleDownloader::GetAssetBundleVersion() {
    const std::int32_t local = AssetBundleListManager::LocalAssetBundleListVersion();
    const std::int32_t fresh = AssetBundleListManager::NewAssetBundleListVersion();
    if (!AssetBundleListManager::NewAssetBundleListHash().empty() && fresh > local &&
        GetStandardDownloadFileCount() < 1) {
        return fresh;
    }
    return local;
}

// The pointer leads into assetBundleListDifferenceData and is valid only until that is replaced or
// reset, so don't keep it across a callback. Names are lower-cased before the lookup, so their
// case does not matter.
const std::vector<AssetBundleList::AssetBundleData>* AssetBundleDownloader::Group(
    const std::string& downloadType) const {
    if (!assetBundleListDifferenceData) {
        return nullptr;
    }
    return assetBundleListDifferenceData->NewAssetBundleListMap.Find(
        engine::ToLowerInvariant(downloadType));
}

// Counts every entry of the groups, even those whose files are already whole on disk, which the
// size sums leave out. For 10 entries with 4 whole files this gives 10, while the sizes cover 6. A
// type named twice is counted twice.
int AssetBundleDownloader::GetDownloadFileCount(
    const std::vector<std::string>& downloadTypeList) const {
    int count = 0;
    for (const std::string& type : downloadTypeList) {
        if (const auto* group = Group(type)) {
            count += static_cast<int>(group->size());
        }
    }
    return count;
}

int AssetBundleDownloader::GetStandardDownloadFileCount() const {
    return GetDownloadFileCount({kStandard});
}

int AssetBundleDownloader::GetAddDownloadFileCount() const {
    return GetDownloadFileCount({kAdd});
}

int AssetBundleDownloader::GetAllDownloadFileCount() const {
    return GetStandardDownloadFileCount() + GetAddDownloadFileCount();
}

// The member pointer picks which size is added, so the packed and unpacked sums share one rule for
// what is missing. Files are checked anew at each call, so the sum shrinks as bundles are saved.
// It is 64-bit because three bundles of 1,000,000,000 bytes already pass the int32 limit.
std::int64_t AssetBundleDownloader::SumMissing(const std::string& downloadType,
                                               std::int32_t Data::*size) const {
    std::int64_t sum = 0;
    if (const auto* group = Group(downloadType)) {
        for (const Data& data : *group) {
            if (!implement::IsBundleFileWhole(data)) {
                sum += data.*size;
            }
        }
    }
    return sum;
}

std::int64_t AssetBundleDownloader::CalculateDownloadSize(const std::string& downloadType) const {
    return SumMissing(downloadType, &Data::DownloadSize);
}

std::int64_t AssetBundleDownloader::CalculateStandardDownloadSize() const {
    return CalculateDownloadSize(kStandard);
}

std::int64_t AssetBundleDownloader::CalculateAddDownloadSize() const {
    return CalculateDownloadSize(kAdd);
}

std::int64_t AssetBundleDownloader::CalculateAllDownloadSize() const {
    return CalculateStandardDownloadSize() + CalculateAddDownloadSize();
}

std::int64_t AssetBundleDownloader::CalculateDownloadUnpackFileSize(
    const std::string& downloadType) const {
    return SumMissing(downloadType, &Data::FileSize);
}

std::int64_t AssetBundleDownloader::CalculateStandardDownloadUnpackFileSize() const {
    return CalculateDownloadUnpackFileSize(kStandard);
}

std::int64_t AssetBundleDownloader::CalculateAddDownloadUnpackFileSize() const {
    return CalculateDownloadUnpackFileSize(kAdd);
}

std::int64_t AssetBundleDownloader::CalculateAllDownloadUnpackFileSize() const {
    return CalculateStandardDownloadUnpackFileSize() + CalculateAddDownloadUnpackFileSize();
}

// Downloads what is missing of the given groups. Removing outdated files and advancing the version
// happen only if the whole run succeeds; a failed run goes to errorCallback, and bundles it did
// save count as done on the next try.
void AssetBundleDownloader::DownloadAssetBundle(const std::vector<std::string>& downloadTypeList,
                                                std::function<void(int)> downloadCountCallback,
                                                std::function<void()> completeCallback,
                                                ErrorCallback errorCallback) {
    std::vector<Data> run;
    auto downloadCount = std::make_shared<int>(0);
    for (const std::string& type : downloadTypeList) {
        if (const auto* group = Group(type)) {
            for (const Data& data : *group) {
                // A file already whole is not fetched again, but still enters the local list and
                // the progress. With 4 of 10 bundles whole, the first progress call reports 5.
                if (implement::IsBundleFileWhole(data)) {
                    ++*downloadCount;
                    AssetBundleListManager::UpdateLocalAssetBundle(data);
                } else {
                    run.push_back(data);
                }
            }
        }
    }
    // Copied now, because another fetch may replace the difference data while the run is under
    // way.
    std::vector<Data> outdated;
    if (assetBundleListDifferenceData) {
        outdated = assetBundleListDifferenceData->DeleteAssetBundleList;
    }
    // Started even when nothing is missing: an empty run sends no requests and goes straight to
    // the completion step, which still removes old files and advances the version.
    AssetBundleDownloadThread::DownloadAssetBundle(
        std::move(run),
        [downloadCount, downloadCountCallback] {
            ++*downloadCount;
            downloadCountCallback(*downloadCount);
        },
        [this, outdated, completeCallback, errorCallback] {
            std::vector<std::string> gone;
            for (const Data& data : outdated) {
                std::error_code ignored;
                std::filesystem::remove(
                    AssetBundlePathUtility::MakeAssetBundleLocalStragePath(data), ignored);
                // An entry whose file is gone leaves the local list (a dropped bundle, or a
                // changed one of a group not fetched in this run): otherwise the local
                // list would never equal a newer one again, and loads would find no file.
                const auto* held =
                    AssetBundleListManager::GetAssetBundleList().AssetBundleMap().Find(data.Path);
                // The hash tells a replaced bundle from a stale one. If the outdated entry has
                // hash h1 and this run saved h2 under the same path, the list holds h2 and the
                // entry stays; if that group was not fetched, it still holds h1 and leaves.
                if (held != nullptr && held->Hash == data.Hash) {
                    gone.push_back(data.Path);
                }
            }
            AssetBundleList before = AssetBundleListManager::RemoveLocalAssetBundles(gone);
            WriteLocalAssetBundleListOnAWorker(
                std::move(before), std::move(gone),
                [this, completeCallback, errorCallback](const AssetBundleList& written,
                                                        const std::string& fault) {
                    if (!fault.empty()) {
                        // The bundles are saved and listed in memory; the version stays, so the
                        // caller's retry, or the next run, lists them again and writes anew.
                        Error::ServerLog::SendError(
                            Error::ServerLog::Request::Tag::NotHandleException,
                            "local asset bundle list not saved: " + fault,
                            Error::ServerLog::ExcludeType::TagAndMessageEqual);
                        errorCallback(-1);
                        return;
                    }
                    // The version moves only once the list is on disk, so a stored version does
                    // not run ahead of the bundles listed with it.
                    AssetBundleListManager::AdvanceLocalAssetBundleListVersion(written);
                    // Made again so that the counts no longer include what this run brought in.
                    // Without a new list there is nothing to compare.
                    if (AssetBundleListManager::NewAssetBundleList()) {
                        assetBundleListDifferenceData =
                            AssetBundleListManager::MakeDifferenceData();
                    }
                    completeCallback();
                });
        },
        errorCallback);
}

void AssetBundleDownloader::DownloadStandardAssetBundle(
    std::function<void(int)> downloadCountCallback, std::function<void()> completeCallback,
    ErrorCallback errorCallback) {
    DownloadAssetBundle({kStandard}, std::move(downloadCountCallback), std::move(completeCallback),
                        std::move(errorCallback));
}

void AssetBundleDownloader::DownloadAddDownloadAssetBundle(
    std::function<void(int)> downloadCountCallback, std::function<void()> completeCallback,
    ErrorCallback errorCallback) {
    DownloadAssetBundle({kAdd}, std::move(downloadCountCallback), std::move(completeCallback),
                        std::move(errorCallback));
}

void AssetBundleDownloader::DownloadAllAssetBundle(std::function<void(int)> downloadCountCallback,
                                                   std::function<void()> completeCallback,
                                                   ErrorCallback errorCallback) {
    // One run for both groups, so the progress number goes on across them: 3 standard and 2
    // add-download bundles count towards 5.
    DownloadAssetBundle({kStandard, kAdd}, std::move(downloadCountCallback),
                        std::move(completeCallback), std::move(errorCallback));
}

void AssetBundleDownloader::DeleteAllDownloadedFile(std::function<void()> onFinish) {
    std::filesystem::path target = AssetBundlePathUtility::AssetBundleRootPath();
    // The "AssetBundle" folder itself, lists included.
    target = target.parent_path();
    // The state in memory is dropped only after the deletion ends and before onFinish, so the
    // caller starts from empty lists. Counts and sizes are 0 until the next list is fetched.
    DeleteAllDownloadedFileThread::DeleteAllDownloadedFile(target, [this, onFinish] {
        AssetBundleListManager::ResetAssetBundleList();
        assetBundleListDifferenceData.reset();
        onFinish();
    });
}

}  // namespace Zavel::Common::AssetBundle
