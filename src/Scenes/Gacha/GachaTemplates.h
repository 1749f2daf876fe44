#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::Gacha {

// The Gacha scene's selection dialog, main view and draw result in the project's placeholder
// look, under their downloadable asset paths.
void RegisterGachaTemplates(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::Gacha
