#pragma once

#include "Scenes/Common/PuzzleSetup/UIPuzzleSetupItemList.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Common::PuzzleSetup {

// The puzzle item list of the setup popups' templates: the description, a dot line and the row
// template, in this project's placeholder look.
UIPuzzleSetupItemList* BuildPuzzleSetupItemList(engine::SceneObject& parent, engine::Vec2 position);

}  // namespace Zavel::Scenes::Common::PuzzleSetup
