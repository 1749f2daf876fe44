#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::AreaMap {

// The area map's templates built in code under their content paths: the stage-map icons of
// the local server's maps and the content download's progress dialog.
void RegisterAreaMapTemplates(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::AreaMap
