#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/object.h"

namespace engine {
class Component;
class Image;
struct Sprite;
}  // namespace engine
namespace Zavel::Common::Utility {
class LoadChecker;
}

namespace Zavel::Scenes::DeckEdit {

// Card and prop pictures by asset path, so that the lists and slots of one scene load each
// picture once however often they are redrawn.
class SpriteCacheHolder {
public:
    using SpritePtr = std::shared_ptr<const engine::Sprite>;

    SpriteCacheHolder();

    // The cached picture at once, with `useCache` and the path loaded before; otherwise the
    // picture's load, stored on arrival when `useCache`. A failed load changes nothing.
    void SetSpriteTo(engine::Ref<engine::Image> image, const std::string& path, bool useCache,
                     Zavel::Common::Utility::LoadChecker* checker = nullptr);
    // The same for a caller that decides on arrival what to do with the picture: `onArrival`
    // runs before this returns for a cached one, and never for a failed load.
    void Fetch(const std::string& path, bool useCache, Zavel::Common::Utility::LoadChecker* checker,
               std::function<void(SpritePtr)> onArrival);
    // `path`'s picture into `image`, which is off until it comes. `askedPath` (a field of
    // `owner`) keeps the last path asked for, so that a late arrival for an older one is
    // dropped and the same path asked again keeps what is shown or on its way.
    void ShowLatestIn(engine::Ref<engine::Component> owner, engine::Ref<engine::Image> image,
                      std::string& askedPath, const std::string& path, bool useCache,
                      Zavel::Common::Utility::LoadChecker* checker = nullptr);
    // A load still under way when the cache is cleared stores nothing: the pictures of a scene
    // that ended never outlive it.
    void Clear();

private:
    using Caches = std::unordered_map<std::string, SpritePtr>;
    std::shared_ptr<Caches> caches;
};

}  // namespace Zavel::Scenes::DeckEdit
