#include "Common/AssetBundle/implement/LocalBundleCheck.h"

#include <cstdint>
#include <filesystem>
#include <system_error>
#include <vector>

#include "Common/AssetBundle/implement/AssetBundleCryptor.h"
#include "Common/AssetBundle/implement/AssetBundleListManager.h"
#include "Common/AssetBundle/implement/AssetBundlePathUtility.h"
#include "Common/Error/ServerLog.h"
#include "engine/storage/files.h"
#include "engine/text/case.h"

namespace Zavel::Common::AssetBundle::implement {
namespace {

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
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // The size alone first: most files can be judged without reading them.
    if (error || data.FileSize < 0 || size != static_cast<std::uintmax_t>(data.FileSize)) {
        return false;
    }
    if (!IsContentDigest(data.Hash)) {
        return true;
    }
    const auto bytes = engine::ReadAllBytes(file);
    return bytes && PlainBundleFault(data, *bytes).empty();
}

std::string PlainBundleFault(const AssetBundleList::AssetBundleData& data, engine::ByteView plain) {
    if (data.FileSize < 0 || plain.size() != static_cast<std::size_t>(data.FileSize)) {
        return std::to_string(plain.size()) + " bytes unpacked, the list says " +
               std::to_string(data.FileSize);
    }
    if (IsContentDigest(data.Hash)) {
        const std::string digest = AssetBundleCryptor::ToMD5String(plain);
        if (digest != engine::ToLowerInvariant(data.Hash)) {
            return "digest " + digest + ", the list says " + data.Hash;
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

int DropDamagedLocalBundles() {
    if (const auto fault = AssetBundleListManager::TakeLocalListFault()) {
        Error::ServerLog::SendError(Error::ServerLog::Request::Tag::NotHandleException, *fault,
                                    Error::ServerLog::ExcludeType::TagAndMessageEqual);
    }
    std::vector<AssetBundleList::AssetBundleData> damaged;
    for (const auto& [path, data] : AssetBundleListManager::GetAssetBundleList().AssetBundleMap()) {
        // A record of other forms names no file of the cache (a read list holds none).
        const bool named =
            AssetBundleList::IsHashedPath(data.Path) && AssetBundleList::IsHash(data.Hash);
        if (named && !IsBundleFileWhole(data)) {
            damaged.push_back(data);
        }
    }
    for (const auto& data : damaged) {
        // One that cannot be deleted is replaced by the download all the same.
        (void)engine::DeleteFile(AssetBundlePathUtility::MakeAssetBundleLocalStragePath(data));
        AssetBundleListManager::DropLocalAssetBundle(data.Path);
        Error::ServerLog::SendError(Error::ServerLog::Request::Tag::AssetBundleNotFound,
                                    AssetBundlePathUtility::MakeAssetBundleCdnPath(data),
                                    Error::ServerLog::ExcludeType::TagAndMessageEqual);
    }
    return static_cast<int>(damaged.size());
}

}  // namespace Zavel::Common::AssetBundle::implement
