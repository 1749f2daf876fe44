#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::StageMap {

// The stage map info popup built in code under its content path: the two tab bars, the map,
// star and hard contents with one row, line and slot set each to copy from.
void RegisterStageMapInfoPopupTemplate(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::StageMap
