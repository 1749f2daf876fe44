#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/Network/Http/Protocol/AreaMapInfoResponse.h"
#include "Common/Utility/LoadChecker.h"
#include "engine/core/object.h"
#include "engine/core/rect.h"
#include "engine/core/scene_object.h"
#include "engine/core/task.h"

namespace Zavel::Scenes::AreaMap {

class AreaMapBuilding;
class AreaMapScroll;

// The buildings of the area map, each from its own template, in the order the templates
// arrived; the new ones open one after another, each once scrolled into view.
class AreaMapBuildingManager {
public:
    using BuildingList = std::vector<
        Zavel::Common::Network::Http::Protocol::AreaMapInfoResponse::AreaMapBuildingData>;

    explicit AreaMapBuildingManager(engine::SceneObject& layer);

    // Holds one load on `loadChecker` until the buildings exist; `onLoadFinish` runs once,
    // just before that hold ends (within the call for an empty list). The opening sounds are
    // counted on `soundChecker`.
    void LoadResources(const std::optional<BuildingList>& buildingList, AreaMapScroll* scroller,
                       Zavel::Common::Utility::LoadChecker* loadChecker,
                       const std::shared_ptr<Zavel::Common::Utility::LoadChecker>& soundChecker,
                       std::function<void()> onLoadFinish);
    // The origin and every building that is not locked.
    engine::Rect CalculateAreaSize() const;
    std::vector<engine::Ref<AreaMapBuilding>> makePlayNewOpenList() const;
    engine::Task PlayNewOpen(std::vector<engine::Ref<AreaMapBuilding>> playList);

    const std::vector<engine::Ref<AreaMapBuilding>>& Buildings() const { return shared->buildings; }

private:
    // What the template loads reach after the call.
    struct Shared {
        engine::Ref<engine::SceneObject> layer;
        engine::Ref<AreaMapScroll> scroller;
        std::vector<engine::Ref<AreaMapBuilding>> buildings;
        Zavel::Common::Utility::LoadChecker own;
    };
    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
};

}  // namespace Zavel::Scenes::AreaMap
