#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::AreaMap {

// The mascots of the local server's area map: their places, the intimacy and skit figures and
// the skit of the skit mascot, built in code under their asset paths.
void RegisterAreaMapFuboTemplates(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::AreaMap
