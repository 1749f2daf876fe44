/*
 * Serves the collection's pictures from a cache kept per kind, and starts a load only when neither
 * the cache nor a running load can answer. A request goes through RequestSprite to the cache, then
 * to the list of waiting handlers, then to the loader, whose callback fills the cache and calls
 * the handlers. That callback holds the shared State only weakly, so a load may outlive the
 * manager. Ids are plain strings: a frame's id is a decimal rarity, and a name picture's id is two
 * ids joined, which the loader splits again.
 */
#include "Scenes/Collection/Common/CollectionSpriteManager.h"

#include <charconv>
#include <optional>
#include <stdexcept>
#include <utility>

#include "Common/Resource/AssetBundle/Loader/IdLoader/CardPictureIdLoaders.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/ShopAndScreenIdLoaders.h"
#include "Common/Resource/AssetBundle/Loader/Loader/CardFrameLoaders.h"

namespace Zavel::Scenes::Collection::Common {

namespace {

namespace IdLoader = Zavel::Common::Resource::AssetBundle::Loader::IdLoader;
using Zavel::Common::Resource::AssetBundle::Loader::Loader::SceneCardFrameLoader;

// The split is at the first separator, so a collection id must not contain one, while an image id
// may.
constexpr char kIdSeparator = ':';

// One slot shared by Instance, Existing and Destroy; it stays empty until Instance fills it.
std::unique_ptr<CollectionSpriteManager>& Slot() {
    static std::unique_ptr<CollectionSpriteManager> instance;
    return instance;
}

// A rarity's id is its decimal text; anything else names no frame.
std::optional<int> RarityOf(const std::string& id) {
    int rarity = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), rarity);
    // Parsing must use up the whole text: "4" gives 4, while "4a" stops after the 4 and gives
    // nothing. Empty text and a number too large for int set `error`.
    if (error != std::errc{} || end != id.data() + id.size()) {
        return std::nullopt;
    }
    return rarity;
}

void LoadSceneCardFrame(SceneCardFrameLoader::FrameType type, const std::string& id,
                        Zavel::Common::Utility::LoadChecker* checker,
                        CollectionSpriteManager::Callback callback) {
    const std::optional<int> rarity = RarityOf(id);
    if (!rarity) {
        // Answers at once without starting a load, and RequestSprite then caches the null like
        // that of a failed load.
        callback(nullptr);
        return;
    }
    SceneCardFrameLoader::LoadSceneCardFrame(type, *rarity, checker, std::move(callback));
}

// The collection id and the image id of a name picture's id.
std::pair<std::string, std::string> SplitNameId(const std::string& id) {
    // "a:b:c" gives "a" and "b:c"; without a separator the whole id is the collection id and the
    // image id is empty.
    const auto at = id.find(kIdSeparator);
    if (at == std::string::npos) {
        return {id, {}};
    }
    return {id.substr(0, at), id.substr(at + 1)};
}

}  // namespace

CollectionSpriteManager::Loader CollectionSpriteManager::AssetBundleLoader() {
    return [](TargetSprite target, const std::string& id, LoadChecker* checker, Callback callback) {
        switch (target) {
            case TargetSprite::CharaCard:
                IdLoader::CharaCardIdLoader::LoadCardLarge(id, checker, std::move(callback));
                return;
            case TargetSprite::SceneCard:
                IdLoader::SceneCardIdLoader::LoadCardLarge(id, checker, std::move(callback));
                return;
            case TargetSprite::SceneCardFrameS:
                LoadSceneCardFrame(SceneCardFrameLoader::FrameType::Collection, id, checker,
                                   std::move(callback));
                return;
            case TargetSprite::SceneCardFrameL:
                LoadSceneCardFrame(SceneCardFrameLoader::FrameType::MaxSize, id, checker,
                                   std::move(callback));
                return;
            case TargetSprite::ChapterTitle:
                IdLoader::SeriesPartChapterIdLoader::LoadChapterTitleLarge(id, checker,
                                                                           std::move(callback));
                return;
            case TargetSprite::CollectionCharaName: {
                const auto [collectionId, imageId] = SplitNameId(id);
                IdLoader::CollectionIdLoader::LoadCharaName(collectionId, imageId, checker,
                                                            std::move(callback));
                return;
            }
            case TargetSprite::CollectionCharaNameRoman: {
                const auto [collectionId, imageId] = SplitNameId(id);
                IdLoader::CollectionIdLoader::LoadCharaNameRoman(collectionId, imageId, checker,
                                                                 std::move(callback));
                return;
            }
        }
        // Reached only for a value that is none of the kinds above. Answering null still ends the
        // request, where silence would leave its handlers waiting.
        callback(nullptr);
    };
}

CollectionSpriteManager::CollectionSpriteManager(Loader loader) : loader(std::move(loader)) {}

void CollectionSpriteManager::RequestSprite(TargetSprite target, const std::string& id,
                                            LoadChecker* checker, Callback callback) {
    auto& cache = state->caches[target];
    // The test is for the key, not the pointer, so an empty picture from a failed load counts as a
    // hit.
    if (const auto cached = cache.find(id); cached != cache.end()) {
        if (callback) {
            callback(cached->second);
        }
        return;
    }
    auto& waitingOfTarget = state->waiting[target];
    // Must be read before the next line, whose operator[] creates the entry. The entry itself
    // marks a running load, even when a preload has left it without handlers.
    const bool isStarted = waitingOfTarget.contains(id);
    Waiting& waiting = waitingOfTarget[id];
    // A preload passes an empty function, and calling that would throw.
    if (callback) {
        waiting.handlers.push_back(std::move(callback));
    }
    if (isStarted) {
        return;
    }
    std::weak_ptr<State> watched = state;
    // Reading through operator[] also creates the kind's entry at 0, so the ClearCache for all
    // kinds finds it and can raise it.
    const int generation = state->generations[target];
    // The loader may call back before it returns, as a frame id that is no number does, so the
    // handler is queued beforehand and `waiting` is not touched afterwards.
    loader(target, id, checker, [watched, generation, target, id](SpritePtr sprite) {
        const auto alive = watched.lock();
        // A load started at generation 0 is ignored once a clear has made it 1, so it cannot
        // answer requests made after the clear.
        if (!alive || alive->generations[target] != generation) {
            return;
        }
        // Cached before the handlers run, so a handler that asks for the same picture gets it at
        // once.
        alive->caches[target][id] = sprite;
        auto& waitingOfTarget = alive->waiting[target];
        const auto found = waitingOfTarget.find(id);
        if (found == waitingOfTarget.end()) {
            return;
        }
        // The handlers are taken out and their entry erased first, because a handler may request
        // or clear pictures and so change these maps during the loop.
        std::deque<Callback> handlers = std::move(found->second.handlers);
        waitingOfTarget.erase(found);
        for (Callback& handler : handlers) {
            handler(sprite);
        }
    });
}

void CollectionSpriteManager::PreloadSprite(TargetSprite target, const std::string& id,
                                            LoadChecker* checker) {
    RequestSprite(target, id, checker, nullptr);
}

void CollectionSpriteManager::RequestCollectionCharaNameSprite(TargetSprite target,
                                                               const std::string& collectionId,
                                                               const std::string& charaNameImgId,
                                                               LoadChecker* checker,
                                                               Callback callback) {
    // Other kinds do not use joined ids, so they are refused before the cache is touched.
    if (target != TargetSprite::CollectionCharaName &&
        target != TargetSprite::CollectionCharaNameRoman) {
        throw std::invalid_argument("not a name picture of a collection");
    }
    RequestSprite(target, MakeCollectionCharaNameId(collectionId, charaNameImgId), checker,
                  std::move(callback));
}

void CollectionSpriteManager::PreloadCollectionCharaNameSprite(TargetSprite target,
                                                               const std::string& collectionId,
                                                               const std::string& charaNameImgId,
                                                               LoadChecker* checker) {
    RequestCollectionCharaNameSprite(target, collectionId, charaNameImgId, checker, nullptr);
}

void CollectionSpriteManager::ClearCache() {
    state->caches.clear();
    state->waiting.clear();
    // The counters are raised, not erased: erased ones would start at 0 again and could match a
    // load from before the clear.
    for (auto& [target, generation] : state->generations) {
        ++generation;
    }
}

void CollectionSpriteManager::ClearCache(TargetSprite target) {
    state->caches[target].clear();
    state->waiting[target].clear();
    ++state->generations[target];
}

std::string CollectionSpriteManager::MakeCollectionCharaNameId(const std::string& collectionId,
                                                               const std::string& charaNameImgId) {
    // The separator keeps pairs apart: "1" with "23" gives "1:23", and "12" with "3" gives "12:3".
    return collectionId + kIdSeparator + charaNameImgId;
}

// Creates the manager on first use and again after Destroy, so a reference must not be kept across
// Destroy.
CollectionSpriteManager& CollectionSpriteManager::Instance() {
    auto& instance = Slot();
    if (!instance) {
        instance = std::make_unique<CollectionSpriteManager>(AssetBundleLoader());
    }
    return *instance;
}

CollectionSpriteManager* CollectionSpriteManager::Existing() {
    return Slot().get();
}

// Drops the waiting handlers uncalled; loads still running find the state gone and do nothing.
void CollectionSpriteManager::Destroy() {
    Slot().reset();
}

}  // namespace Zavel::Scenes::Collection::Common
