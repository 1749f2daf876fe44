#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::Common::PuzzleResult {

// A clear surface over the whole screen, on a camera canvas of its own: above the result view
// and below the popups and dialogs, which the player answers while it is on.
engine::SceneObject* BuildAnimationBlocker(engine::SceneObject& parent);

// The result screens' shared downloadable templates, under their asset paths.
void RegisterPuzzleResultTemplates(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::Common::PuzzleResult
