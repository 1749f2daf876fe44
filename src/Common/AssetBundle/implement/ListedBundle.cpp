#include "Common/AssetBundle/implement/ListedBundle.h"

#include "Common/Error/ServerLog.h"
#include "engine/text/case.h"

namespace Zavel::Common::AssetBundle::implement {

ListedBundle ListedBundle::Find(const AssetBundleIndex& index, std::string_view downloadPath) {
    ListedBundle found;
    auto entry = index.Find(index.KeyOf(engine::ToLowerInvariant(downloadPath)));
    if (!entry) {
        return found;
    }
    if (entry->hash.empty()) {
        found.status = Status::Empty;
        return found;
    }
    for (const std::string& key : entry->dependencies) {
        auto dependency = index.Find(key);
        if (!dependency || dependency->hash.empty()) {
            found.status = Status::DependencyMissing;
            found.dependencyFiles.clear();
            return found;
        }
        found.dependencyFiles.push_back(dependency->file);
    }
    found.status = Status::Listed;
    found.entry = std::move(*entry);
    return found;
}

void ReportNotListed(std::string_view downloadPath) {
    Error::ServerLog::SendError(
        Error::ServerLog::Request::Tag::AssetBundleNameNotFoundFromAssetBundleList, downloadPath,
        Error::ServerLog::ExcludeType::TagAndMessageEqual);
}

void ReportBundleNotFound(std::string_view downloadPath) {
    Error::ServerLog::SendError(Error::ServerLog::Request::Tag::AssetBundleNotFound, downloadPath,
                                Error::ServerLog::ExcludeType::TagAndMessageEqual);
}

}  // namespace Zavel::Common::AssetBundle::implement
