#pragma once

#include <memory>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/rect.h"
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
class AreaMapBuildingManager;
class AreaMapFrame;
class AreaMapFuboManager;
class AreaMapIntroductionManager;
class AreaMapPlayIconManager;
class AreaMapRoadNameManager;
class AreaMapScroll;
class AreaMapStageMapIconManager;
class ToAreaSceneDataPack;

// The root of the area map: its layers, the buildings, stage-map and play icons, the background
// tiles sized to the
// extent of the map's content, and the header with its outside row, which shows once the
// arrival has played.
class AreaMap : public engine::Component {
public:
    AreaMap();
    ~AreaMap() override;

    // Everything the scene waits for is counted on `loadChecker`.
    void LoadResources(std::shared_ptr<ToAreaSceneDataPack> areaSceneDataPack,
                       const std::shared_ptr<Zavel::Common::Utility::LoadChecker>& loadChecker);
    // The frame's newest-map button scrolls to the newest map.
    void Initialize();
    // The arrival, closed to touches: the map returns to its default scale, the newly opened
    // buildings, maps and play icons open one after another, each once scrolled into view; with
    // nothing new the view jumps to the last played map. A player still in the introduction sees
    // its last two cuts before the play icons, with the header and the frame out of view, and
    // then saves it completed; the map takes touches at its end.
    engine::Task Play();

    // The smallest rectangle that holds both.
    static engine::Rect mergeAreaSize(const engine::Rect& size, const engine::Rect& calculatedSize);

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
    engine::Ref<AreaMapScroll> areaMapScroll;

    engine::Ref<Common::Header::HeaderOutsideButton> headerOutsideButton;
    engine::Ref<AreaMapFrame> frame;

private:
    void showOutsideButtonsWhenPlayed();
    void loadFrame(std::shared_ptr<ToAreaSceneDataPack> areaSceneDataPack,
                   Zavel::Common::Utility::LoadChecker* loadChecker);
    // "introduction/save" of the completed introduction; ends with any end of the call.
    static engine::Task saveIntroductionCompleted();

    std::unique_ptr<AreaMapAreaManager> areaManager;
    std::unique_ptr<AreaMapBuildingManager> buildingManager;
    std::unique_ptr<AreaMapPlayIconManager> playIconManager;
    std::unique_ptr<AreaMapRoadNameManager> roadNameManager;
    std::unique_ptr<AreaMapStageMapIconManager> stageMapIconManager;
    std::unique_ptr<AreaMapFuboManager> fuboManager;
    std::unique_ptr<AreaMapIntroductionManager> introductionManager;
    // The managers whose objects make the extent.
    std::shared_ptr<Zavel::Common::Utility::LoadChecker> extentChecker;
    engine::Rect extent;
    bool isPlayed = false;
    // The player had not finished the introduction when the map loaded.
    bool hasIntroduction = false;
};

}  // namespace Zavel::Scenes::AreaMap
