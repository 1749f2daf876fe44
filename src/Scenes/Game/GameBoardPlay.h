#pragma once

#include "Scenes/Game/Blocks/BlockGeneratorPlay.h"

namespace Zavel::Scenes::Game {

class GameParam;

// What the board's generator takes of a play: its mode, characters in order and chests.
Blocks::BlockGeneratorPlay MakeBlockGeneratorPlay(const GameParam& gameParam);

}  // namespace Zavel::Scenes::Game
