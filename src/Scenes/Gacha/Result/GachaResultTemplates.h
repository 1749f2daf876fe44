#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::Gacha::Result {

// The chara-card and scene-card result screens and the unlocked-icons popup in the project's
// placeholder look, under their downloadable asset paths.
void RegisterGachaResultTemplates(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::Gacha::Result
