/*
 * Loads gacha pictures and shares each result among the requests for the same kind and id. A
 * request is answered from the cache if possible; otherwise it queues in that key's handler
 * manager, and the first one starts the load. Every load, preloads included, ends in
 * onLoadSpriteComplete, which fills the cache and then answers the queue. The array slot comes
 * from the enum value, the map key from the id text.
 */
#include "Scenes/Gacha/SpriteCache/GachaSpriteManager.h"

#include <stdexcept>
#include <string_view>

#include "Common/Json/EnumNames.h"

namespace Zavel::Scenes::Gacha::SpriteCache {

namespace {

std::shared_ptr<GachaSpriteManager>& currentSpriteManager() {
    static std::shared_ptr<GachaSpriteManager> current;
    return current;
}

// Enum values serve as array indices without a check, so they must stay below kTargetSpriteCount:
// ProfileIcon, the highest, is 15 with 16 slots.
std::size_t slotOf(TargetSprite target) {
    return static_cast<std::size_t>(target);
}

}  // namespace

GachaSpriteManager& GachaSpriteManager::Instance() {
    auto& current = currentSpriteManager();
    if (!current) {
        // Shared ownership is required: startLoad calls shared_from_this, which needs an object
        // already owned by a shared_ptr.
        current = std::make_shared<GachaSpriteManager>();
    }
    return *current;
}

void GachaSpriteManager::Destroy() {
    currentSpriteManager().reset();
}

// Does not mark the key as started, so a request made before the answer starts a load of its own;
// whichever finishes first answers the queue.
void GachaSpriteManager::PreloadSprite(TargetSprite target, const std::string& id,
                                       Zavel::Common::Utility::LoadChecker* checker) {
    startLoad(target, id, checker);
}

void GachaSpriteManager::PreloadSceneCardFrameSprite(TargetSprite target, int rank,
                                                     Zavel::Common::Utility::LoadChecker* checker) {
    // Rank 4 becomes the id "4", which the loader parses back into a rarity.
    PreloadSprite(target, std::to_string(rank), checker);
}

void GachaSpriteManager::PreloadCharaCardFrameSprite(TargetSprite target,
                                                     CharaCardFrameGrade frameGrade,
                                                     Zavel::Common::Utility::LoadChecker* checker) {
    PreloadSprite(target, std::string(Zavel::Common::Json::EnumToName(frameGrade).value_or("")),
                  checker);
}

void GachaSpriteManager::RequestSprite(TargetSprite target, const std::string& id,
                                       Zavel::Common::Utility::LoadChecker* checker,
                                       const SpriteRequestAction& spriteRequestAction) {
    const auto& cache = spriteCaches[slotOf(target)];
    if (const auto cached = cache.find(id); cached != cache.end()) {
        spriteRequestAction(cached->second);
        return;
    }
    SpriteHandlerManager& waiting = spriteHandlerManagers[slotOf(target)][id];
    // Queued before the load starts, because an id without a path is answered inside startLoad; a
    // handler added afterwards would wait for an answer already given.
    waiting.AddSpriteHandler(spriteRequestAction);
    if (!waiting.IsStartedLoadSprite()) {
        waiting.OnStartLoadSprite();
        startLoad(target, id, checker);
    }
}

void GachaSpriteManager::RequestSceneCardFrameSprite(
    TargetSprite target, int rank, Zavel::Common::Utility::LoadChecker* checker,
    const SpriteRequestAction& spriteRequestAction) {
    if (target != TargetSprite::SceneCardFrameS && target != TargetSprite::SceneCardFrameL) {
        throw std::logic_error("scene-card frame request not implemented for that kind");
    }
    RequestSprite(target, std::to_string(rank), checker, spriteRequestAction);
}

void GachaSpriteManager::RequestCharaCardFrameSprite(
    TargetSprite target, CharaCardFrameGrade frameGrade,
    Zavel::Common::Utility::LoadChecker* checker, const SpriteRequestAction& spriteRequestAction) {
    if (target != TargetSprite::CharaCardFrame) {
        throw std::logic_error("chara-card frame request not implemented for that kind");
    }
    RequestSprite(target, std::string(Zavel::Common::Json::EnumToName(frameGrade).value_or("")),
                  checker, spriteRequestAction);
}

// A null result does not tell a failed load from one still under way or never asked for.
SpritePtr GachaSpriteManager::GetSprite(TargetSprite target, const std::string& id) const {
    const auto& cache = spriteCaches[slotOf(target)];
    const auto cached = cache.find(id);
    return cached == cache.end() ? nullptr : cached->second;
}

void GachaSpriteManager::ClearCache(std::initializer_list<TargetSprite> targets) {
    for (const TargetSprite target : targets) {
        spriteCaches[slotOf(target)].clear();
        // Dropping the managers also drops their started mark, so the next request loads again. A
        // load under way is not cancelled and still stores its picture when it answers.
        spriteHandlerManagers[slotOf(target)].clear();
    }
}

void GachaSpriteManager::ClearCache() {
    for (std::size_t kind = 0; kind < kTargetSpriteCount; ++kind) {
        spriteCaches[kind].clear();
        spriteHandlerManagers[kind].clear();
    }
}

void GachaSpriteManager::startLoad(TargetSprite target, const std::string& id,
                                   Zavel::Common::Utility::LoadChecker* checker) {
    // The instance is kept until its loads answer, so that a load finishing after the scene
    // has gone still answers the requests that waited for it.
    std::shared_ptr<GachaSpriteManager> self = shared_from_this();
    spriteLoader.LoadSprite(
        target, id, checker,
        [self](TargetSprite kind, const std::string& key, const SpritePtr& sprite) {
            self->onLoadSpriteComplete(kind, key, sprite);
        });
}

void GachaSpriteManager::onLoadSpriteComplete(TargetSprite target, const std::string& id,
                                              const SpritePtr& sprite) {
    // Stored before the queue is answered, so a handler asking for the same picture again is
    // served from the cache instead of queueing.
    spriteCaches[slotOf(target)][id] = sprite;
    auto& managers = spriteHandlerManagers[slotOf(target)];
    const auto waiting = managers.find(id);
    if (waiting != managers.end()) {
        // The manager stays, started: later requests are answered from the cache.
        waiting->second.OnLoadSpriteComplete(sprite);
    }
}

}  // namespace Zavel::Scenes::Gacha::SpriteCache
