#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::Gacha {

// The Gacha scene's selection dialog, main view, draw performances and results in the placeholder
// look, under their downloadable asset paths.
void RegisterGachaTemplates(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::Gacha
