#include "Common/AssetBundle/implement/AssetBundleCache.h"

#include <vector>

#include "engine/assets/asset_bundle.h"

namespace Zavel::Common::AssetBundle::implement {

std::map<std::string, AssetBundleCache::CacheData, std::less<>>& AssetBundleCache::Cache() {
    static std::map<std::string, CacheData, std::less<>> cache;
    return cache;
}

namespace {

// A downloaded bundle holds one asset, so its picture is wanted as soon as it is open: decoded
// on the opening's worker, it costs the frame nothing.
std::shared_ptr<engine::AssetBundleRequest> OpenDownloaded(const std::string& path) {
    return engine::AssetBundle::OpenFileAsync(path,
                                              engine::AssetBundle::TextureDecoding::WhileOpening);
}

}  // namespace

std::shared_ptr<engine::AssetBundleRequest> AssetBundleCache::Load(const std::string& path) {
    auto& cache = Cache();
    auto it = cache.find(path);
    if (it == cache.end()) {
        it = cache.emplace(path, CacheData{0, OpenDownloaded(path)}).first;
    } else if (it->second.request->IsDone() && !it->second.request->Bundle()) {
        // Kept for ever, a failed open would hide the file once it has been downloaded.
        it->second.request = OpenDownloaded(path);
    }
    ++it->second.referenceCount;
    return it->second.request;
}

void AssetBundleCache::Unload(std::string_view path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) {
        --it->second.referenceCount;
    }
}

void AssetBundleCache::UnloadAll() {
    auto& cache = Cache();
    for (auto it = cache.begin(); it != cache.end();) {
        CacheData& data = it->second;
        // An open still running stays: its bundle is closed by a later change.
        if (data.referenceCount > 0 || !data.request->IsDone()) {
            ++it;
            continue;
        }
        if (const auto bundle = data.request->Bundle()) {
            bundle->Unload();
        }
        it = cache.erase(it);
    }
}

int AssetBundleCache::ReferenceCount(std::string_view path) {
    const auto& cache = Cache();
    const auto it = cache.find(path);
    return it == cache.end() ? -1 : it->second.referenceCount;
}

}  // namespace Zavel::Common::AssetBundle::implement
