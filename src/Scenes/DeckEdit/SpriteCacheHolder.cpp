/*
 * Loads sprites by asset path and remembers them in a map for later requests. Fetch is the core:
 * it answers from the map at once or starts a load that stores its result and then calls back.
 * SetSpriteTo and ShowLatestIn put the result into an image, the latter dropping answers that are
 * out of date. Loads hold the map weakly, so Clear cuts them off by replacing it.
 */
#include "Scenes/DeckEdit/SpriteCacheHolder.h"

#include <utility>

#include "Common/AssetBundle/AssetBundleLoader.h"
#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::DeckEdit {

// The map exists from the start and Clear replaces it at once, so lookups need no null check.
SpriteCacheHolder::SpriteCacheHolder() : caches(std::make_shared<Caches>()) {}

void SpriteCacheHolder::SetSpriteTo(engine::Ref<engine::Image> image, const std::string& path,
                                    bool useCache, Zavel::Common::Utility::LoadChecker* checker) {
    // There is no check for a newer request: if an image is asked to show A and then B, the last
    // arrival stays. ShowLatestIn is for images that are reused.
    Fetch(path, useCache, checker, [image](SpritePtr sprite) {
        if (image) {
            image->SetSprite(std::move(sprite));
        }
    });
}

void SpriteCacheHolder::Fetch(const std::string& path, bool useCache,
                              Zavel::Common::Utility::LoadChecker* checker,
                              std::function<void(SpritePtr)> onArrival) {
    if (useCache) {
        if (const auto found = caches->find(path); found != caches->end()) {
            onArrival(found->second);
            return;
        }
    }
    // Without useCache the weak pointer is empty, so lock() below gives null and the sprite is
    // delivered without being stored.
    std::weak_ptr<Caches> store = useCache ? caches : nullptr;
    Zavel::Common::AssetBundle::AssetBundleLoader::LoadAsync<const engine::Sprite>(
        path, checker, [store, path, onArrival = std::move(onArrival)](engine::SpritePtr sprite) {
            // A failed load leaves no entry, so a later request for the path tries again.
            if (!sprite) {
                return;
            }
            // Two requests made before the first arrival both load; the second simply overwrites
            // the entry.
            if (const auto held = store.lock()) {
                (*held)[path] = sprite;
            }
            onArrival(std::move(sprite));
        });
}

void SpriteCacheHolder::ShowLatestIn(engine::Ref<engine::Component> owner,
                                     engine::Ref<engine::Image> image, std::string& askedPath,
                                     const std::string& path, bool useCache,
                                     Zavel::Common::Utility::LoadChecker* checker) {
    if (askedPath == path) {
        return;
    }
    askedPath = path;
    // A cached picture goes straight in: a fling shows one on every bind, and this way the
    // bind makes no callback.
    if (useCache) {
        if (const auto found = caches->find(path); found != caches->end()) {
            image->SetSprite(found->second);
            image->SetEnabled(true);
            return;
        }
    }
    image->SetSprite(nullptr);
    image->SetEnabled(false);
    // A bare pointer to the owner's field, so the callback must test owner before reading it. A
    // string living anywhere else could dangle.
    std::string* asked = &askedPath;
    Fetch(path, useCache, checker, [owner, image, asked, path](SpritePtr sprite) {
        if (owner && image && *asked == path) {
            image->SetSprite(std::move(sprite));
            image->SetEnabled(true);
        }
    });
}

// A new map is made instead of emptying the old one, whose last strong reference goes here. A load
// begun earlier then finds its weak pointer expired. Sprites already in images stay, as those
// share ownership.
void SpriteCacheHolder::Clear() {
    caches = std::make_shared<Caches>();
}

}  // namespace Zavel::Scenes::DeckEdit
