#pragma once

#include "Scenes/Common/PuzzleResult/UIComponents/UIPlayerReward.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Common::PuzzleResult {

// The reward panel of a result view, built under `parent`: coin and experience lines, the drop
// row with its box template, and the no-drop message.
UIComponents::UIPlayerReward* BuildPlayerReward(engine::SceneObject& parent);

}  // namespace Zavel::Scenes::Common::PuzzleResult
