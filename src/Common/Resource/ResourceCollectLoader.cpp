/*
 * Fills the path-keyed cache in batches and makes sprites from the textures in it. LoadRequest
 * starts a coroutine that shows the loading overlay, requests what is not cached, waits for the
 * checker, hides the overlay and then runs the callback. The getters only read the cache, so they
 * find an asset once its load has delivered it.
 */
#include "Common/Resource/ResourceCollectLoader.h"

#include <set>

#include "Common/AssetBundle/AssetBundleLoader.h"
#include "Common/Loading/LoadingManager.h"
#include "Common/Utility/LoadChecker.h"
#include "engine/render/render_error.h"

namespace Zavel::Common::Resource {

using Zavel::Common::AssetBundle::AssetBundleLoader;

void ResourceCollectLoader::LoadRequest(std::vector<std::string> requestPaths,
                                        std::string loadPathPrefix, bool isInBuildLoad,
                                        std::function<void()> callback) {
    StartTask(loadWait(std::move(requestPaths), std::move(loadPathPrefix), isInBuildLoad,
                       std::move(callback)));
}

// The parameters are taken by value so that they live in the coroutine and stay valid after
// LoadRequest has returned.
engine::Task ResourceCollectLoader::loadWait(std::vector<std::string> requestPaths,
                                             std::string loadPathPrefix, bool isInBuildLoad,
                                             std::function<void()> callback) {
    Loading::LoadingManager::Instance()->ShowLoading();
    // Lives in the coroutine, so the pointer given to the loads stays valid during the wait below.
    Utility::LoadChecker checker;
    // Starting with the cached paths lets one insert test skip both cached and repeated ones: for
    // "a", "b", "a" with "b" cached, only "a" is loaded, once.
    std::set<std::string, std::less<>> requested;
    for (const auto& [path, cached] : dictObjects) {
        requested.insert(path);
    }
    for (std::string& path : requestPaths) {
        if (!requested.insert(path).second) {
            continue;
        }
        if (isInBuildLoad) {
            auto asset = AssetBundleLoader::LoadAny("InBuild/" + path);
            cache(std::move(path), std::move(asset));
        } else {
            // The callback keeps its own copy of the path and stores the asset without the prefix:
            // prefix "p/" and path "x" load "p/x" but cache "x".
            AssetBundleLoader::LoadAnyAsync(
                loadPathPrefix + path, &checker,
                [this, path](Zavel::Common::AssetBundle::AnyAsset asset) {
                    cache(path, std::move(asset));
                });
        }
    }
    // Every wait lasts at least a frame, so a batch already cached ends in the next one.
    co_await checker.AllLoadWait();
    // Hidden before the callback runs, so an overlay that the callback shows is not taken down
    // again here.
    Loading::LoadingManager::Instance()->HideLoading();
    if (callback) {
        callback();
    }
}

std::shared_ptr<const void> ResourceCollectLoader::GetObject(std::string_view path) const {
    auto found = dictObjects.find(path);
    return found != dictObjects.end() ? found->second.object : nullptr;
}

engine::SpritePtr ResourceCollectLoader::GetSprite(std::string_view path) const {
    engine::TexturePtr texture = GetTexture2D(path);
    if (!texture) {
        return nullptr;
    }
    const engine::Rect whole{0, 0, static_cast<float>(texture->Width()),
                             static_cast<float>(texture->Height())};
    // The pivot is a fraction of the rectangle, so 0.5 on both axes is its centre.
    return GetSprite(path, whole, {0.5f, 0.5f});
}

engine::SpritePtr ResourceCollectLoader::GetSprite(std::string_view path, engine::Rect rect,
                                                   engine::Vec2 pivot) const {
    engine::TexturePtr texture = GetTexture2D(path);
    if (!texture) {
        return nullptr;
    }
    // Copied before the texture is moved into the call below.
    std::string name = texture->Name();
    try {
        return engine::CreateSprite(std::move(texture), rect, pivot, 100, std::move(name));
    } catch (const engine::RenderError&) {
        // Only render errors become null; other exceptions reach the caller.
        return nullptr;
    }
}

}  // namespace Zavel::Common::Resource
