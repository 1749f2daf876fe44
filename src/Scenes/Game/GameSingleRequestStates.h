#pragma once

#include "Scenes/Game/GameParam.h"
#include "Scenes/Game/GameSingleMode.h"

namespace Zavel::Scenes::Game {

// The continue, retire and finish states of the app's single plays, by road; a room play
// gets none.
GameSingleMode::RequestStates MakeSingleRequestStates(GameParam::EMode mode);

}  // namespace Zavel::Scenes::Game
