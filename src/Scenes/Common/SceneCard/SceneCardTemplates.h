#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::Common::SceneCard {

// The large scene-card view, the detail popup and the small icon, under their paths.
void RegisterSceneCardTemplates(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::Common::SceneCard
