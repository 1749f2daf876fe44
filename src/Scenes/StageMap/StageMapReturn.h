#pragma once

#include <string>

namespace Zavel::Scenes::StageMap {

// "stageMap/info" of the map, then the stage map with that answer and the fade: the way back
// from the menu and the settings, and the switch between a map's two modes once the other
// map's content is on the device.
void LoadStageMap(const std::string& stageMapId);

}  // namespace Zavel::Scenes::StageMap
