#pragma once

#include "engine/core/scene_object.h"

namespace Zavel::Scenes::PuzzleResult::TotalChallengeBoost {

// The boost dialog in the project's placeholder art: one star view per star challenge.
engine::SceneObject* BuildTotalChallengeBoostDialog(engine::SceneObject& parent);

}  // namespace Zavel::Scenes::PuzzleResult::TotalChallengeBoost
