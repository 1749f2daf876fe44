#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <unordered_map>

#include "Common/Network/Http/Protocol/Data/CharaCardFrameGrade.h"
#include "Scenes/Gacha/SpriteCache/SpriteHandlerManager.h"
#include "Scenes/Gacha/SpriteCache/SpriteLoaderWrapper.h"
#include "Scenes/Gacha/SpriteCache/TargetSprite.h"

namespace Zavel::Scenes::Gacha::SpriteCache {

// The gacha screens' pictures, each loaded once per visit of the Gacha scene and kept by kind
// and id: requests during the first load wait for it, later ones are answered from memory
// within the call. Main thread only.
class GachaSpriteManager : public std::enable_shared_from_this<GachaSpriteManager> {
public:
    using SpriteRequestAction = SpriteHandlerManager::SpriteHandler;
    using CharaCardFrameGrade = Zavel::Common::Network::Http::Protocol::Data::CharaCardFrameGrade;

    // Made on first use; Destroy drops it, and the next Instance starts empty. A load still
    // under way answers only the requests of the instance it was started by.
    static GachaSpriteManager& Instance();
    static void Destroy();

    // Loads and caches without looking at the cache or at waiting requests.
    void PreloadSprite(TargetSprite target, const std::string& id,
                       Zavel::Common::Utility::LoadChecker* checker);
    void PreloadSceneCardFrameSprite(TargetSprite target, int rank,
                                     Zavel::Common::Utility::LoadChecker* checker);
    void PreloadCharaCardFrameSprite(TargetSprite target, CharaCardFrameGrade frameGrade,
                                     Zavel::Common::Utility::LoadChecker* checker);

    // A picture that failed is answered with none until the cache is cleared.
    void RequestSprite(TargetSprite target, const std::string& id,
                       Zavel::Common::Utility::LoadChecker* checker,
                       const SpriteRequestAction& spriteRequestAction);
    // Only for SceneCardFrameS and SceneCardFrameL; any other kind throws std::logic_error.
    void RequestSceneCardFrameSprite(TargetSprite target, int rank,
                                     Zavel::Common::Utility::LoadChecker* checker,
                                     const SpriteRequestAction& spriteRequestAction);
    // Only for CharaCardFrame; any other kind throws std::logic_error.
    void RequestCharaCardFrameSprite(TargetSprite target, CharaCardFrameGrade frameGrade,
                                     Zavel::Common::Utility::LoadChecker* checker,
                                     const SpriteRequestAction& spriteRequestAction);

    // None while it is still loading or was never asked for.
    SpritePtr GetSprite(TargetSprite target, const std::string& id) const;

    // Waiting requests of those kinds are dropped with the cache.
    void ClearCache(std::initializer_list<TargetSprite> targets);
    void ClearCache();

private:
    void startLoad(TargetSprite target, const std::string& id,
                   Zavel::Common::Utility::LoadChecker* checker);
    void onLoadSpriteComplete(TargetSprite target, const std::string& id, const SpritePtr& sprite);

    template <class T>
    using ByKind = std::array<std::unordered_map<std::string, T>, kTargetSpriteCount>;
    ByKind<SpritePtr> spriteCaches;
    ByKind<SpriteHandlerManager> spriteHandlerManagers;
    SpriteLoaderWrapper spriteLoader;
};

}  // namespace Zavel::Scenes::Gacha::SpriteCache
