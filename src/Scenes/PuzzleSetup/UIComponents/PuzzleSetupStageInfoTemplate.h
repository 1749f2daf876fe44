#pragma once

#include "Scenes/PuzzleSetup/UIComponents/UPuzzleSetupStageInfo.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::PuzzleSetup::UIComponents {

// The stage block of the setup popup's template, in this project's placeholder look: panel,
// silhouettes, names, clear condition, high score and both star rows.
UPuzzleSetupStageInfo* BuildPuzzleSetupStageInfo(engine::SceneObject& parent,
                                                 engine::Vec2 position);

}  // namespace Zavel::Scenes::PuzzleSetup::UIComponents
