#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::Collection {

// The scene-card side's templates built in code under their content paths: the chapter
// menu with its carousel and preview, a chapter's screen, and the achievement popup.
void RegisterSceneCardTemplates(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::Collection
