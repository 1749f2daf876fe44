#pragma once

namespace Zavel::Scenes::StagecharaSelectStage {

// Asks for the character-stage select answer and loads the select scene with it.
void LoadStagecharaSelectStage();

}  // namespace Zavel::Scenes::StagecharaSelectStage
