#pragma once

#include <memory>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace engine {
class SceneObject;
}
namespace Zavel::Common::Utility {
class LoadChecker;
}
namespace Zavel::Scenes::Common::Header {
class HeaderOutsideButton;
}

namespace Zavel::Scenes::AreaMap {

class AreaMapAreaManager;
class ToAreaSceneDataPack;

// The root of the area map: its layers, the background tiles sized to the map's content, and
// the header with its outside row, which shows once the arrival has played.
class AreaMap : public engine::Component {
public:
    AreaMap();
    ~AreaMap() override;

    // Everything the scene waits for is counted on `loadChecker`.
    void LoadResources(std::shared_ptr<ToAreaSceneDataPack> areaSceneDataPack,
                       Zavel::Common::Utility::LoadChecker* loadChecker);
    void Initialize() {}
    // The arrival: closed to touches while it runs, open at its end.
    engine::Task Play();

    // Template.
    engine::Ref<engine::SceneObject> layerArea;
    engine::Ref<engine::SceneObject> layerRoadName;
    engine::Ref<engine::SceneObject> layerBuilding;
    engine::Ref<engine::SceneObject> layerStageMapIcon;
    engine::Ref<engine::SceneObject> layerFubo;
    engine::Ref<engine::SceneObject> layerFrame;
    engine::Ref<engine::SceneObject> layerHeader;
    engine::Ref<engine::SceneObject> layerIntroduction;
    engine::Ref<engine::SceneObject> touchStopper;

    engine::Ref<Common::Header::HeaderOutsideButton> headerOutsideButton;

private:
    void showOutsideButtonsWhenPlayed();

    std::unique_ptr<AreaMapAreaManager> areaManager;
    bool isPlayed = false;
};

}  // namespace Zavel::Scenes::AreaMap
