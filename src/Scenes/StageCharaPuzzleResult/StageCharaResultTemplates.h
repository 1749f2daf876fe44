#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::StageCharaPuzzleResult {

// The character-stage result's downloadable templates (its view and its tap blocker), under
// their asset paths.
void RegisterStageCharaResultTemplates(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::StageCharaPuzzleResult
