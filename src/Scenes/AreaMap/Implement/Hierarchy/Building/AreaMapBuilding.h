#pragma once

#include "Common/Network/Http/Protocol/AreaMapInfoResponse.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace engine {
class Image;
}
namespace Zavel::Common::UIComponents {
class UIButton;
}

namespace Zavel::Scenes::AreaMap {

// A landmark of the area map, from its opened or locked template: a locked one with a key map
// names it when tapped; a newly opened one stays invisible until its opening has played.
class AreaMapBuilding : public engine::Component {
public:
    using BuildingData =
        Zavel::Common::Network::Http::Protocol::AreaMapInfoResponse::AreaMapBuildingData;

    void LoadResources(const BuildingData& areaMapBuildingData);
    // The open animation with its sound after `playOpenSeWait`; the building shows at its end.
    engine::Task PlayNewOpen();

    const BuildingData& BuildingDta() const { return buildingData; }
    bool IsImageShown() const;

protected:
    void OnCreate() override;

private:
    engine::Ref<engine::Image> buildingImage;
    engine::Ref<Zavel::Common::UIComponents::UIButton> uiButton;
    BuildingData buildingData;
};

}  // namespace Zavel::Scenes::AreaMap
