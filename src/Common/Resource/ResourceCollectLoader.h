#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "Common/AssetBundle/AnyAsset.h"
#include "Common/SingletonComponent.h"
#include "engine/assets/byte_assets.h"
#include "engine/assets/object_template_asset.h"
#include "engine/core/math.h"
#include "engine/core/rect.h"
#include "engine/core/task.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace Zavel::Common::Resource {

// The puzzle's cache of loaded assets by path, kept across scenes and emptied by every scene
// change. It holds references only: the assets go when the engine releases unused ones.
// The getters answer null for a path not cached and for an object of another type.
class ResourceCollectLoader : public SingletonComponent<ResourceCollectLoader> {
public:
    // Loads every path not cached yet, each once, behind the loading overlay, and runs
    // `callback` (may be empty) in a later frame when all have arrived. In-build paths are
    // looked up below the in-build root and ignore the prefix; downloaded ones are loaded as
    // prefix + path. Every path is cached as requested, also when nothing was found, so a miss
    // is not asked again until the cache is cleared. One batch at a time.
    void LoadRequest(std::vector<std::string> requestPaths, std::string loadPathPrefix,
                     bool isInBuildLoad, std::function<void()> callback);

    // A loaded object (possibly null) under the path it was requested by, as a load delivers it.
    template <class T>
    void AddObject(std::string path, std::shared_ptr<T> object) {
        dictObjects[std::move(path)] = {std::move(object), typeid(T)};
    }
    bool IsCached(std::string_view path) const { return dictObjects.contains(path); }
    // Whatever the path holds, of any type.
    std::shared_ptr<const void> GetObject(std::string_view path) const;
    std::shared_ptr<engine::ObjectTemplateAsset> GetObjectTemplate(std::string_view path) const {
        return get<engine::ObjectTemplateAsset>(path);
    }
    engine::TexturePtr GetTexture2D(std::string_view path) const {
        return get<engine::Texture>(path);
    }
    std::shared_ptr<engine::TextAsset> GetTextAsset(std::string_view path) const {
        return get<engine::TextAsset>(path);
    }
    // A new sprite on every call, named like the texture: over the whole texture with its pivot
    // at the centre, or over `rect` (texels) with `pivot`. Null when the path holds no texture
    // or the rectangle does not lie inside it.
    engine::SpritePtr GetSprite(std::string_view path) const;
    engine::SpritePtr GetSprite(std::string_view path, engine::Rect rect, engine::Vec2 pivot) const;
    void ClearCache() { dictObjects.clear(); }

protected:
    void OnCreate() override { ClaimSingleton(SecondInstance::DestroyObject); }
    void OnDestroy() override { ClearCache(); }

private:
    struct Cached {
        std::shared_ptr<const void> object;
        std::type_index type = typeid(void);
    };

    template <class T>
    std::shared_ptr<T> get(std::string_view path) const {
        auto found = dictObjects.find(path);
        if (found == dictObjects.end() || found->second.type != typeid(T)) {
            return nullptr;
        }
        return std::const_pointer_cast<T>(std::static_pointer_cast<const T>(found->second.object));
    }
    engine::Task loadWait(std::vector<std::string> requestPaths, std::string loadPathPrefix,
                          bool isInBuildLoad, std::function<void()> callback);
    void cache(std::string path, Zavel::Common::AssetBundle::AnyAsset asset) {
        dictObjects[std::move(path)] = {std::move(asset.object), asset.type};
    }

    std::map<std::string, Cached, std::less<>> dictObjects;
};

}  // namespace Zavel::Common::Resource
