/*
 * Writes the given entries as a bundle file into a temporary folder and points the process-wide
 * package folder at it, until destruction sets that folder back to empty.
 */
#pragma once

#include <filesystem>
#include <vector>

#include "Common/AssetBundle/AssetBundleLoader.h"
#include "engine/assets/bundle_writer.h"
#include "engine/assets/package_folder.h"
#include "engine/storage/files.h"
#include "tests/engine/storage/temp_folder.h"

namespace Zavel::ContentTest {

// An in-build bundle of the test's own in a temporary package folder, used while alive.
class InBuildShelf {
public:
    explicit InBuildShelf(const std::vector<engine::BundleEntry>& contents) {
        const auto file = folder.Path() / "Android" / "InBuildAssetBundle.bundle";
        std::filesystem::create_directories(file.parent_path());
        engine::WriteAllBytes(file, engine::WriteBundle(contents));
        engine::PackageFolder::SetDirectory(folder.Path());
        Zavel::Common::AssetBundle::AssetBundleLoader::ForgetInBuildBundle();
    }
    // A copy's destructor would reset the shared package folder under the original.
    InBuildShelf(const InBuildShelf&) = delete;
    ~InBuildShelf() {
        Zavel::Common::AssetBundle::AssetBundleLoader::ForgetInBuildBundle();
        // Runs before the member folder is destroyed, so the shared directory is not left naming
        // it; a directory set earlier is not restored.
        engine::PackageFolder::SetDirectory({});
    }

private:
    engine::storage_test::TempFolder folder;
};

}  // namespace Zavel::ContentTest
