#pragma once

#include "engine/core/scene_object.h"

namespace Zavel::Scenes::PuzzleResult {

// The stage-map result's view in the project's placeholder art: a canvas of its own over the
// scene's screen (below the tap blocker and the popups) with every widget of the result, and
// the view's clips.
engine::SceneObject* BuildPuzzleResultView(engine::SceneObject& parent);

}  // namespace Zavel::Scenes::PuzzleResult
