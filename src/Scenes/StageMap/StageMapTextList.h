#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class SceneObject;
}

namespace Zavel::Scenes::StageMap {

class StageMapDataPack;
class StageMapStageText;

// The map's stage texts: one beside each cleared stage that the map's text position list
// places, loaded without holding the map's load (a text that is missing is left out). They wait
// until the arrival ends; a map without a position list has none.
class StageMapTextList {
public:
    using StagePosition = std::function<std::optional<engine::Vec2>(const std::string&)>;

    StageMapTextList(engine::SceneObject& layer, const std::shared_ptr<StageMapDataPack>& dataPack,
                     StagePosition stagePosition);

    void StartTextAnimation();
    void OnScroll(float scrollValue);
    const std::vector<engine::Ref<StageMapStageText>>& Texts() const { return shown->texts; }

private:
    struct Shown {
        std::vector<engine::Ref<StageMapStageText>> texts;
        // Once started, a text that arrives later starts at once.
        bool started = false;
    };
    // Shared with the loads still under way, which add to it only while the list lives.
    std::shared_ptr<Shown> shown = std::make_shared<Shown>();
};

}  // namespace Zavel::Scenes::StageMap
