#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::Common::Tutorial {

// The tutorial popup with its first page and first page icon.
void RegisterTutorialTemplates(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::Common::Tutorial
