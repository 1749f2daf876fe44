#pragma once

#include "Common/Network/Http/Protocol/Data/StageData.h"

namespace Zavel::Scenes::Game::UI {

// Whether the stage's challenges count over many plays, by the shared challenge calculator. A
// stage type without an answer is reported and shown as an ordinary stage, so that the HUD's
// panels and dialogs still open.
bool IsSumChallengeStage(const ::Zavel::Common::Network::Http::Protocol::Data::StageData& stage);

}  // namespace Zavel::Scenes::Game::UI
