#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::Common::Icon {

// The icon templates by kind and size, registered under their asset paths; the in-build copies
// of the small ones name the same builders.
void RegisterItemIconTemplates(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::Common::Icon
