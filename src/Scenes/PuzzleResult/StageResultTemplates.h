#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::PuzzleResult {

// The stage-map result's downloadable templates (the view, the boost dialog, the high-score
// popups), under their asset paths.
void RegisterStageResultTemplates(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::PuzzleResult
