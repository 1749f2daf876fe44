#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::Common::PuzzleResult {

// The result screens' shared downloadable templates, under their asset paths.
void RegisterPuzzleResultTemplates(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::Common::PuzzleResult
