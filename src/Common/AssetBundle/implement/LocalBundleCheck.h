#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "Common/AssetBundle/implement/AssetBundleList.h"
#include "engine/crypto/bytes.h"

namespace engine {
class Md5Stream;
}

namespace Zavel::Common::AssetBundle::implement {

// Whether a bundle's file on disk is the one the list names: of its size and, where the
// list's hash is a content digest (32 hexadecimal digits, as the content build names
// bundles), of that digest. A file that merely exists may be cut, emptied or damaged.
bool IsBundleFileWhole(const AssetBundleList::AssetBundleData& data);

// Whether a bundle's unpacked bytes, handed over piece by piece, are the ones the list names,
// by the same measure. Safe on any thread.
class PlainBundleCheck {
public:
    explicit PlainBundleCheck(const AssetBundleList::AssetBundleData& data);
    ~PlainBundleCheck();
    PlainBundleCheck(const PlainBundleCheck&) = delete;
    PlainBundleCheck& operator=(const PlainBundleCheck&) = delete;

    void Add(engine::ByteView plain);
    // Why the bytes added are not the listed file; empty when they are. Ends the check.
    std::string Fault();

private:
    const AssetBundleList::AssetBundleData& data;
    std::size_t plainBytes = 0;
    // Only where the list's hash is a content digest.
    std::unique_ptr<engine::Md5Stream> digest;
};

// The error-log report of a downloaded bundle that was not saved, and why: the engine's log is
// off in the running app. Main thread only.
void ReportBundleNotSaved(const AssetBundleList::AssetBundleData& data, const std::string& why);

// The bundles of a local list that name a file of the cache, as much of each as the check
// reads. Safe on any thread for a list that thread alone reads.
std::vector<AssetBundleList::AssetBundleData> SavedLocalBundles(const AssetBundleList& local);

// Those of `saved` whose file is not whole. Reads and hashes every file, about 1.7 s a GiB: work
// for a worker. Safe on any thread.
std::vector<AssetBundleList::AssetBundleData> FindDamagedBundles(
    const std::vector<AssetBundleList::AssetBundleData>& saved);

// Drops from the local list each bundle of `damaged` it still lists as it was, deleting the file
// and reporting each to the server's error log, so that the next list fetch compares anew and
// downloads them again. A local list file that could not be read is reported there too.
// Returns how many bundles were dropped. Main thread only.
int DropDamagedLocalBundles(const std::vector<AssetBundleList::AssetBundleData>& damaged);

}  // namespace Zavel::Common::AssetBundle::implement
