#pragma once

#include <string_view>

namespace Zavel::Scenes::StageMap {

// A fault of the map's data the scene gets past: logged once per message for the run, so that
// a map entered again does not log it anew.
void ReportOnce(std::string_view message);

}  // namespace Zavel::Scenes::StageMap
