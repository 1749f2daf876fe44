#pragma once

#include "Scenes/Common/PuzzleResult/UIComponents/UIPuzzleMemberList.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Common::PuzzleResult {

// The party's member list of a result view, built under `parent`, with its row template: card,
// score, experience gauge with its cap marker and level-up effects, badges and the use-point
// gauge.
UIComponents::UIPuzzleMemberList* BuildPuzzleMemberList(engine::SceneObject& parent);

}  // namespace Zavel::Scenes::Common::PuzzleResult
