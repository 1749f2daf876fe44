#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::Common {

// Registers the code-built templates of the shared dialogs and the screen chrome (header,
// footer, icons, mascots), in-build and downloadable alike.
void RegisterChromeTemplates(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::Common
