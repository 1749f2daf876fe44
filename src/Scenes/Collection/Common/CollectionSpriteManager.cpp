#include "Scenes/Collection/Common/CollectionSpriteManager.h"

#include <stdexcept>
#include <utility>

#include "Common/Resource/AssetBundle/Loader/IdLoader/CardPictureIdLoaders.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"

namespace Zavel::Scenes::Collection::Common {

namespace {

namespace IdLoader = Zavel::Common::Resource::AssetBundle::Loader::IdLoader;

constexpr char kIdSeparator = ':';

std::unique_ptr<CollectionSpriteManager>& Slot() {
    static std::unique_ptr<CollectionSpriteManager> instance;
    return instance;
}

// The collection id and the image id of a name picture's id.
std::pair<std::string, std::string> SplitNameId(const std::string& id) {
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
        callback(nullptr);
    };
}

CollectionSpriteManager::CollectionSpriteManager(Loader loader) : loader(std::move(loader)) {}

void CollectionSpriteManager::RequestSprite(TargetSprite target, const std::string& id,
                                            LoadChecker* checker, Callback callback) {
    auto& cache = state->caches[target];
    if (const auto cached = cache.find(id); cached != cache.end()) {
        if (callback) {
            callback(cached->second);
        }
        return;
    }
    auto& waitingOfTarget = state->waiting[target];
    const bool isStarted = waitingOfTarget.contains(id);
    Waiting& waiting = waitingOfTarget[id];
    if (callback) {
        waiting.handlers.push_back(std::move(callback));
    }
    if (isStarted) {
        return;
    }
    std::weak_ptr<State> watched = state;
    const int generation = state->generation;
    loader(target, id, checker, [watched, generation, target, id](SpritePtr sprite) {
        const auto alive = watched.lock();
        if (!alive || alive->generation != generation) {
            return;
        }
        alive->caches[target][id] = sprite;
        auto& waitingOfTarget = alive->waiting[target];
        const auto found = waitingOfTarget.find(id);
        if (found == waitingOfTarget.end()) {
            return;
        }
        std::deque<Callback> handlers = std::move(found->second.handlers);
        waitingOfTarget.erase(found);
        for (Callback& handler : handlers) {
            handler(sprite);
        }
    });
}

void CollectionSpriteManager::RequestCollectionCharaNameSprite(TargetSprite target,
                                                               const std::string& collectionId,
                                                               const std::string& charaNameImgId,
                                                               LoadChecker* checker,
                                                               Callback callback) {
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
    ++state->generation;
}

std::string CollectionSpriteManager::MakeCollectionCharaNameId(const std::string& collectionId,
                                                               const std::string& charaNameImgId) {
    return collectionId + kIdSeparator + charaNameImgId;
}

CollectionSpriteManager& CollectionSpriteManager::Instance() {
    auto& instance = Slot();
    if (!instance) {
        instance = std::make_unique<CollectionSpriteManager>(AssetBundleLoader());
    }
    return *instance;
}

void CollectionSpriteManager::Destroy() {
    Slot().reset();
}

}  // namespace Zavel::Scenes::Collection::Common
