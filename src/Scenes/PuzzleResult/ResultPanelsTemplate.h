#pragma once

#include "Scenes/PuzzleResult/UIComponents/UIBossPanel.h"
#include "Scenes/PuzzleResult/UIComponents/UINomalPanel.h"
#include "Scenes/PuzzleResult/UIComponents/UIResultIcon.h"
#include "Scenes/PuzzleResult/UIComponents/UIStageHighScore.h"
#include "Scenes/PuzzleResult/UIComponents/UIStageNamePanel.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::PuzzleResult {

// The small panels of the puzzle result view, each built under `parent` with placeholder art.
UIComponents::UINomalPanel* BuildNomalPanel(engine::SceneObject& parent);
UIComponents::UIBossPanel* BuildBossPanel(engine::SceneObject& parent);
UIComponents::UIStageNamePanel* BuildStageNamePanel(engine::SceneObject& parent);
UIComponents::UIStageHighScore* BuildStageHighScore(engine::SceneObject& parent);
UIComponents::UIResultIcon* BuildResultIcon(engine::SceneObject& parent);

}  // namespace Zavel::Scenes::PuzzleResult
