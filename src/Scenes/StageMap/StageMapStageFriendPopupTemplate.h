#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::StageMap {

// The stage friend popup built in code under its content path: a shade, the window with its
// title, a scrolling list with a friend entry to copy, and the close button.
void RegisterStageMapStageFriendPopupTemplate(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::StageMap
