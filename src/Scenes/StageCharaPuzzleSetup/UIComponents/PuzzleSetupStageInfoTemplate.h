#pragma once

#include "Scenes/StageCharaPuzzleSetup/UIComponents/UPuzzleSetupStageInfo.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::StageCharaPuzzleSetup::UIComponents {

// The character stage's block of the setup popup's template, in this project's placeholder
// look: a panel with the card's picture beside the two texts.
UPuzzleSetupStageInfo* BuildPuzzleSetupStageInfo(engine::SceneObject& parent,
                                                 engine::Vec2 position);

}  // namespace Zavel::Scenes::StageCharaPuzzleSetup::UIComponents
