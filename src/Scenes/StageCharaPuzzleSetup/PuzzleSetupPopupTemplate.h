#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::StageCharaPuzzleSetup {

// The character stage's setup popup's downloaded template, built in code under its asset path:
// the card's block, the deck carousel, the item list, the back and start buttons with the
// start's two looks, and the opening and notice clips.
void RegisterPuzzleSetupPopupTemplate(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::StageCharaPuzzleSetup
