#pragma once

#include <string>

namespace Zavel::Scenes::StagecharaStage {

// Asks for the board of the card and loads the board scene with it, with neither the
// after-play step nor the setup's reopening.
void LoadStagecharaStage(const std::string& charaCardId);

}  // namespace Zavel::Scenes::StagecharaStage
