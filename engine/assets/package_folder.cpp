/*
 * Keeps one process-wide package directory behind a mutex and builds the in-build bundle's path
 * from it.
 */
#include "engine/assets/package_folder.h"

#include <mutex>
#include <string>

#include "engine/assets/bundle_format.h"

namespace engine {
namespace {

struct Chosen {
    std::mutex mutex;
    std::filesystem::path path;
};

Chosen& TheChosen() {
    static Chosen chosen;
    return chosen;
}

}  // namespace

std::filesystem::path PackageFolder::Directory() {
    Chosen& chosen = TheChosen();
    std::lock_guard lock(chosen.mutex);
    // An empty stored path stands for the default, both before the first SetDirectory and after a
    // reset.
    return chosen.path.empty() ? std::filesystem::path(ZAVEL_DEFAULT_PACKAGE_DIR) : chosen.path;
}

void PackageFolder::SetDirectory(const std::filesystem::path& path) {
    Chosen& chosen = TheChosen();
    std::lock_guard lock(chosen.mutex);
    chosen.path = path;
}

std::filesystem::path PackageFolder::InBuildBundlePath() {
    // Directory() takes the lock itself; the mutex is not recursive, so don't hold it here.
    return Directory() / "Android" / ("InBuildAssetBundle" + std::string(kBundleFileExtension));
}

}  // namespace engine
