#pragma once

#include "Scenes/Game/GameParam.h"
#include "Scenes/Game/GameSingleMode.h"

namespace Zavel::Scenes::Game {

// The continue, retire and finish states of the app's single plays, by road. A road whose
// state is not built yet gets none, and its play rests where that state would begin.
GameSingleMode::RequestStates MakeSingleRequestStates(GameParam::EMode mode);

}  // namespace Zavel::Scenes::Game
