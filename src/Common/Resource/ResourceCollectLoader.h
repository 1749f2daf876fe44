#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "Common/SingletonComponent.h"
#include "engine/render/texture.h"

namespace Zavel::Common::Resource {

// The puzzle's cache of loaded assets by path, kept across scenes and emptied by every scene
// change. It holds references only: the assets go when the engine releases unused ones.
// The batch load (LoadRequest) comes with the puzzle's resource steps; the getters answer
// null for a path not cached and for an object of another type.
class ResourceCollectLoader : public SingletonComponent<ResourceCollectLoader> {
public:
    // A loaded object (possibly null) under the path it was requested by, as a load delivers it.
    template <class T>
    void AddObject(std::string path, std::shared_ptr<T> object) {
        dictObjects[std::move(path)] = {std::move(object), typeid(T)};
    }
    engine::TexturePtr GetTexture2D(std::string_view path) const {
        auto found = dictObjects.find(path);
        if (found == dictObjects.end() || found->second.type != typeid(engine::Texture)) {
            return nullptr;
        }
        return std::const_pointer_cast<engine::Texture>(
            std::static_pointer_cast<const engine::Texture>(found->second.object));
    }
    void ClearCache() { dictObjects.clear(); }

protected:
    void OnCreate() override { ClaimSingleton(SecondInstance::DestroyObject); }
    void OnDestroy() override { ClearCache(); }

private:
    struct Cached {
        std::shared_ptr<const void> object;
        std::type_index type = typeid(void);
    };
    std::map<std::string, Cached, std::less<>> dictObjects;
};

}  // namespace Zavel::Common::Resource
