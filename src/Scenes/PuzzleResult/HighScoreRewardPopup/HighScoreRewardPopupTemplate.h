#pragma once

#include "engine/core/scene_object.h"

namespace Zavel::Scenes::PuzzleResult::HighScoreRewardPopup {

// The ranking reward popup in the project's placeholder art: rows stacked under the title.
engine::SceneObject* BuildHighScoreRewardPopup(engine::SceneObject& parent);

}  // namespace Zavel::Scenes::PuzzleResult::HighScoreRewardPopup
