#pragma once

#include "engine/core/scene_object.h"

namespace Zavel::Scenes::PuzzleResult::HighScoreUpdate {

// The high-score popup in the project's placeholder art, with its three views.
engine::SceneObject* BuildHighScoreUpdatePopup(engine::SceneObject& parent);

}  // namespace Zavel::Scenes::PuzzleResult::HighScoreUpdate
