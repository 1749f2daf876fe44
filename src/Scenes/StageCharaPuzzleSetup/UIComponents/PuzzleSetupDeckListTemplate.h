#pragma once

#include "Scenes/StageCharaPuzzleSetup/UIComponents/UIPuzzleSetupDeckList.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::StageCharaPuzzleSetup::UIComponents {

// The character stage's deck carousel in the setup popup's template: the shared carousel's
// parts, and under the deck's name the message that the card shown cannot play the stage.
UIPuzzleSetupDeckList* BuildPuzzleSetupDeckList(engine::SceneObject& parent, engine::Vec2 position);

}  // namespace Zavel::Scenes::StageCharaPuzzleSetup::UIComponents
