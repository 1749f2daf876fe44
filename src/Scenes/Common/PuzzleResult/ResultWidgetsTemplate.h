#pragma once

#include "Scenes/Common/PuzzleResult/UIComponents/UIFooter.h"
#include "Scenes/Common/PuzzleResult/UIComponents/UIScore.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Common::PuzzleResult {

// The root of a result view in the project's placeholder art: a canvas of its own over the
// scene's screen, below the tap blocker and the popups.
engine::SceneObject* BuildResultCanvas(engine::SceneObject& parent, const char* name);
// The counted score under the panels.
UIComponents::UIScore* BuildResultScore(engine::SceneObject& root);
// The footer band with its Next, OK and Retry buttons.
UIComponents::UIFooter* BuildResultFooter(engine::SceneObject& root);

}  // namespace Zavel::Scenes::Common::PuzzleResult
