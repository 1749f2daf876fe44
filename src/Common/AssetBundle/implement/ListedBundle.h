#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "Common/AssetBundle/AssetBundleIndex.h"

namespace Zavel::Common::AssetBundle::implement {

// A downloaded asset's bundle as the local list names it, with the files of its dependencies.
struct ListedBundle {
    enum class Status {
        Listed,
        NotListed,
        Empty,
        // A dependency the list does not hold: the bundle cannot be opened whole.
        DependencyMissing
    };

    Status status = Status::NotListed;
    AssetBundleIndex::Entry entry;
    std::vector<std::filesystem::path> dependencyFiles;

    // `downloadPath` is "AssetBundle/" + the asset path, case kept.
    static ListedBundle Find(const AssetBundleIndex& index, std::string_view downloadPath);
};

// The error-log reports of a miss, once per path and run.
void ReportNotListed(std::string_view downloadPath);
void ReportBundleNotFound(std::string_view downloadPath);

}  // namespace Zavel::Common::AssetBundle::implement
