#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::PuzzleResult {

// The stage-map result's downloadable templates (boost dialog, high-score and level-up
// popups), under their asset paths.
void RegisterStageResultTemplates(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::PuzzleResult
