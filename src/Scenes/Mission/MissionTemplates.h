#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::Mission {

// The mission popup's template under its downloaded asset path.
void RegisterMissionTemplates(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::Mission
