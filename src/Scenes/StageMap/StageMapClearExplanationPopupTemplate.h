#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::StageMap {

// The clear explanation popup built in code under its content path: a shade, the window with
// its title, a scrolling list with a row to copy (icon, reading, name, description) and the
// close button.
void RegisterStageMapClearExplanationPopupTemplate(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::StageMap
