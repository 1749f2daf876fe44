#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/render/sprite.h"

namespace Zavel::Common::Utility {
class LoadChecker;
}

namespace Zavel::Scenes::Collection::Common {

// The kinds of picture the collection shows, each cached apart.
enum class TargetSprite {
    CharaCard = 0,
    SceneCard = 4,
    SceneCardFrameS = 5,
    SceneCardFrameL = 6,
    CollectionCharaName = 8,
    CollectionCharaNameRoman = 9,
    ChapterTitle = 10,
};

// The collection scene's picture cache: each picture is loaded once per visit, and every
// request made while its load runs is served by that load, oldest first. A failed load is
// kept as an empty picture, so it is not tried again during the visit.
class CollectionSpriteManager {
public:
    using LoadChecker = Zavel::Common::Utility::LoadChecker;
    using SpritePtr = std::shared_ptr<const engine::Sprite>;
    using Callback = std::function<void(SpritePtr)>;
    // Starts the load of one picture and calls back with it, or with null when it failed.
    using Loader = std::function<void(TargetSprite, const std::string& id, LoadChecker*, Callback)>;

    // The asset-bundle pictures of each kind.
    static Loader AssetBundleLoader();

    explicit CollectionSpriteManager(Loader loader);

    // Calls back before returning for a cached picture.
    void RequestSprite(TargetSprite target, const std::string& id, LoadChecker* checker,
                       Callback callback);
    // Only fills the cache, and serves the requests already waiting for the picture.
    void PreloadSprite(TargetSprite target, const std::string& id, LoadChecker* checker);
    // A collection's name pictures, whose id joins the collection id and the image id.
    void RequestCollectionCharaNameSprite(TargetSprite target, const std::string& collectionId,
                                          const std::string& charaNameImgId, LoadChecker* checker,
                                          Callback callback);
    void PreloadCollectionCharaNameSprite(TargetSprite target, const std::string& collectionId,
                                          const std::string& charaNameImgId, LoadChecker* checker);
    // Drops every cached picture and every request still waiting; a load under way then
    // fills nothing, and the next request loads again.
    void ClearCache();
    // The same for one kind of picture.
    void ClearCache(TargetSprite target);

    static std::string MakeCollectionCharaNameId(const std::string& collectionId,
                                                 const std::string& charaNameImgId);

    static CollectionSpriteManager& Instance();
    // The visit's cache, or null once the visit has dropped it.
    static CollectionSpriteManager* Existing();
    static void Destroy();

private:
    struct Waiting {
        std::deque<Callback> handlers;
    };
    struct State {
        std::map<TargetSprite, std::map<std::string, SpritePtr>> caches;
        std::map<TargetSprite, std::map<std::string, Waiting>> waiting;
        // Raised by each clear of a kind, so that a load started before it fills nothing.
        std::map<TargetSprite, int> generations;
    };

    Loader loader;
    std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace Zavel::Scenes::Collection::Common
