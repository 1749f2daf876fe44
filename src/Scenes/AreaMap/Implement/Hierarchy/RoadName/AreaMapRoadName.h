#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/Network/Http/Protocol/AreaMapInfoResponse.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace Zavel::Common::Utility {
class LoadChecker;
}

namespace Zavel::Scenes::AreaMap {

// A map's road-name sign on the area map.
class AreaMapRoadName : public engine::Component {
public:
    // A newly opened map's sign waits hidden for its icon's opening.
    void Initialized(bool isNewOpen);
    void Show();
};

// The signs of the normal maps, by map id; a map without a sign template has none.
class AreaMapRoadNameManager {
public:
    using IconList = std::vector<
        Zavel::Common::Network::Http::Protocol::AreaMapInfoResponse::AreaMapStageMapIconData>;
    static constexpr const char* path = "Ids/AreaMap/AreaMapRoadNameIcon/Templates/{0}RoadNameIco";

    explicit AreaMapRoadNameManager(engine::SceneObject& layer);

    void LoadResources(const std::optional<IconList>& stageMapIconList,
                       Zavel::Common::Utility::LoadChecker* loadChecker);
    void ShowNewOpen(const std::string& stageMapId);

private:
    // What the template loads reach after the call.
    struct Shared {
        engine::Ref<engine::SceneObject> layer;
        std::map<std::string, engine::Ref<AreaMapRoadName>> areaMapRoadNameMap;
    };
    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
};

}  // namespace Zavel::Scenes::AreaMap
