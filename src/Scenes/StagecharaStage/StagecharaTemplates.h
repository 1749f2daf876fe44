#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::StagecharaStage {

// The character-stage templates built in code under their content paths: the select scene's
// view and its two buttons, the footer, and the board with its layout of the local server's
// masses and lines, the mass, the two line looks and the mass popup.
void RegisterStagecharaTemplates(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::StagecharaStage
