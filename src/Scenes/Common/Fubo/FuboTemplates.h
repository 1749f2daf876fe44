#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::Common::Fubo {

// The default mascot's template: a body image in the child named "fubo" and a clip player.
void RegisterFuboTemplates(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::Common::Fubo
