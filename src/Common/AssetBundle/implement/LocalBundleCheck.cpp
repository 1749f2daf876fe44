/*
 * Judges whether bundle files match what the asset-bundle list says of them, by byte count and,
 * where the hash is an MD5 digest, by content, and takes those that do not out of the local list.
 * A repair runs in three steps: SavedLocalBundles copies the records, FindDamagedBundles reads the
 * files, DropDamagedLocalBundles changes the list. PlainBundleCheck is the measure behind the file
 * check and takes its bytes in pieces, so a bundle need not be in memory whole. The steps hand on
 * copies, which is why the last one looks each record up again.
 */
#include "Common/AssetBundle/implement/LocalBundleCheck.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "Common/AssetBundle/implement/AssetBundleListManager.h"
#include "Common/AssetBundle/implement/AssetBundlePathUtility.h"
#include "Common/Error/ServerLog.h"
#include "engine/crypto/hex.h"
#include "engine/crypto/md5_stream.h"
#include "engine/storage/files.h"
#include "engine/text/case.h"

namespace Zavel::Common::AssetBundle::implement {
namespace {

// Tells a digest from other hashes by shape alone: 32 characters, each a hexadecimal digit in
// either case. A hash of 31 characters, or one holding a 'g', is no digest, and its bundle is
// judged by size only.
bool IsContentDigest(const std::string& hash) {
    if (hash.size() != 32) {
        return false;
    }
    for (const char c : hash) {
        const bool digit = c >= '0' && c <= '9';
        const bool letter = (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!digit && !letter) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool IsBundleFileWhole(const AssetBundleList::AssetBundleData& data) {
    const std::filesystem::path file = AssetBundlePathUtility::MakeAssetBundleLocalStragePath(data);
    std::error_code error;
    // With the error_code form a missing file comes back as an error and counts as not whole,
    // where the other form would throw.
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // The size alone first: most files can be judged without reading them.
    if (error || data.FileSize < 0 || size != static_cast<std::uintmax_t>(data.FileSize)) {
        return false;
    }
    if (!IsContentDigest(data.Hash)) {
        return true;
    }
    PlainBundleCheck check(data);
    // A read that fails makes the file not whole too. Fault comes after the last piece because it
    // finishes the digest.
    return engine::ReadInPieces(file, [&](engine::ByteView piece) { check.Add(piece); }) &&
           check.Fault().empty();
}

// Keeps a reference to the record, not a copy, so `data` has to outlive the check.
PlainBundleCheck::PlainBundleCheck(const AssetBundleList::AssetBundleData& data) : data(data) {
    if (IsContentDigest(data.Hash)) {
        digest = std::make_unique<engine::Md5Stream>();
    }
}

// Defined here because the unique_ptr needs the complete Md5Stream to delete it, and the header
// only declares that class.
PlainBundleCheck::~PlainBundleCheck() = default;

void PlainBundleCheck::Add(engine::ByteView plain) {
    plainBytes += plain.size();
    if (digest) {
        digest->Update(plain);
    }
}

// Compares the count first, so a cut file is reported by its length and its digest is never
// finished: 90 bytes added against a listed 100 gives "90 bytes unpacked, the list says 100".
std::string PlainBundleCheck::Fault() {
    if (data.FileSize < 0 || plainBytes != static_cast<std::size_t>(data.FileSize)) {
        return std::to_string(plainBytes) + " bytes unpacked, the list says " +
               std::to_string(data.FileSize);
    }
    if (digest) {
        const std::string made = engine::ToHex(digest->Finish());
        digest.reset();
        // The list's hash is lowered because IsContentDigest accepts capitals as well.
        if (made != engine::ToLowerInvariant(data.Hash)) {
            return "digest " + made + ", the list says " + data.Hash;
        }
    }
    return {};
}

void ReportBundleNotSaved(const AssetBundleList::AssetBundleData& data, const std::string& why) {
    Error::ServerLog::SendError(Error::ServerLog::Request::Tag::NotHandleException,
                                "asset bundle " +
                                    AssetBundlePathUtility::MakeAssetBundleCdnPath(data) +
                                    " not saved: " + why,
                                Error::ServerLog::ExcludeType::TagAndMessageEqual);
}

// Fills only the path, hash and size of each record; the other fields keep their defaults, so the
// result is no substitute for the list's own records.
std::vector<AssetBundleList::AssetBundleData> SavedLocalBundles(const AssetBundleList& local) {
    std::vector<AssetBundleList::AssetBundleData> saved;
    for (const auto& [path, data] : local.AssetBundleMap()) {
        // A record of other forms names no file of the cache (a read list holds none).
        if (AssetBundleList::IsHashedPath(data.Path) && AssetBundleList::IsHash(data.Hash)) {
            AssetBundleList::AssetBundleData checked;
            checked.Path = data.Path;
            checked.Hash = data.Hash;
            checked.FileSize = data.FileSize;
            saved.push_back(std::move(checked));
        }
    }
    return saved;
}

std::vector<AssetBundleList::AssetBundleData> FindDamagedBundles(
    const std::vector<AssetBundleList::AssetBundleData>& saved) {
    std::vector<AssetBundleList::AssetBundleData> damaged;
    for (const auto& data : saved) {
        if (!IsBundleFileWhole(data)) {
            damaged.push_back(data);
        }
    }
    return damaged;
}

int DropDamagedLocalBundles(const std::vector<AssetBundleList::AssetBundleData>& damaged) {
    // Stands before the loop and apart from it, so a list fault is reported even when `damaged` is
    // empty.
    if (const auto fault = AssetBundleListManager::TakeLocalListFault()) {
        Error::ServerLog::SendError(Error::ServerLog::Request::Tag::NotHandleException, *fault,
                                    Error::ServerLog::ExcludeType::TagAndMessageEqual);
    }
    std::vector<std::string> paths;
    for (const auto& data : damaged) {
        // The list may have changed while the files were read (the cache deleted).
        const auto* held =
            AssetBundleListManager::GetAssetBundleList().AssetBundleMap().Find(data.Path);
        // A path that is gone, or listed with another hash, no longer means the file that was
        // judged; going on would delete one that was not checked.
        if (held == nullptr || held->Hash != data.Hash) {
            continue;
        }
        // One that cannot be deleted is replaced by the download all the same.
        (void)engine::DeleteFile(AssetBundlePathUtility::MakeAssetBundleLocalStragePath(data));
        paths.push_back(data.Path);
        Error::ServerLog::SendError(Error::ServerLog::Request::Tag::AssetBundleNotFound,
                                    AssetBundlePathUtility::MakeAssetBundleCdnPath(data),
                                    Error::ServerLog::ExcludeType::TagAndMessageEqual);
    }
    // Dropped in one call after the loop, so the lookups above all run on an unchanged list.
    AssetBundleListManager::DropLocalAssetBundles(paths);
    return static_cast<int>(paths.size());
}

}  // namespace Zavel::Common::AssetBundle::implement
