#pragma once

#include <optional>
#include <vector>

#include "Common/Network/Http/Protocol/AreaMapInfoResponse.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace Zavel::Common::Utility {
class LoadChecker;
}

namespace Zavel::Scenes::AreaMap {

// The mascots of the area map, on their own layer.
class AreaMapFuboManager {
public:
    using FuboList =
        std::vector<Zavel::Common::Network::Http::Protocol::AreaMapInfoResponse::AreaMapFuboData>;

    explicit AreaMapFuboManager(engine::SceneObject& layer);

    // Every mascot of the list in its order, none while the player is still in the
    // introduction.
    void LoadResources(const std::optional<FuboList>& fuboList, bool hasIntroduction,
                       Zavel::Common::Utility::LoadChecker& loadChecker);

private:
    engine::Ref<engine::SceneObject> layer;
};

}  // namespace Zavel::Scenes::AreaMap
