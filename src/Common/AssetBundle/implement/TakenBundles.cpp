/*
 * Loads bundle files through the bundle cache and notes each path, so that Release makes one
 * Unload for every Take, repeated paths included.
 */
#include "Common/AssetBundle/implement/TakenBundles.h"

#include "Common/AssetBundle/implement/AssetBundleCache.h"

namespace Zavel::Common::AssetBundle::implement {

std::shared_ptr<engine::AssetBundleRequest> TakenBundles::Take(const std::filesystem::path& file) {
    paths.push_back(file.string());
    return AssetBundleCache::Load(paths.back());
}

void TakenBundles::Release() {
    for (const std::string& path : paths) {
        AssetBundleCache::Unload(path);
    }
    // Emptied so that the destructor's Release does not unload them again.
    paths.clear();
}

}  // namespace Zavel::Common::AssetBundle::implement
