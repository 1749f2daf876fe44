#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::StageMap {

// The star reward popup built in code under its content path: title, count, a reward row to
// copy and OK.
void RegisterStageMapStarRewardPopupTemplate(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::StageMap
