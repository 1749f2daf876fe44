#pragma once

#include "Scenes/PuzzleResult/UIComponents/UIChallengeList.h"
#include "Scenes/PuzzleResult/UIComponents/UITotalChallengeList.h"
#include "engine/core/math.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::PuzzleResult::UIComponents {

// The result view's challenge row for an ordinary stage: three stars, the description area
// and the challenge bonus label, in the project's placeholder art.
UIChallengeList* BuildResultChallengeList(engine::SceneObject& parent, engine::Vec2 position);
// The same for a cumulative stage: each star with its gauge, the cumulative value above and
// the boost button.
UITotalChallengeList* BuildResultTotalChallengeList(engine::SceneObject& parent,
                                                    engine::Vec2 position);

}  // namespace Zavel::Scenes::PuzzleResult::UIComponents
