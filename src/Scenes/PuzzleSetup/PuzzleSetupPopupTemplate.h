#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::PuzzleSetup {

// The puzzle setup popup's downloaded template, built in code under its asset path: the stage
// block, the deck carousel, the item list and the three buttons on one window.
void RegisterPuzzleSetupPopupTemplate(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::PuzzleSetup
