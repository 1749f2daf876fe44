#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::StageMap {

// The cut-in's popup and parts, and the slide texts of the local server's maps.
void RegisterStageMapStageClearCutinTemplates(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::StageMap
