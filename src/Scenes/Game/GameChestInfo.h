#pragma once

#include <string>

namespace Zavel::Scenes::Game {

// A chest of a play: which one, its picture, when it may enter (seconds of play) and its hits.
struct GameChestInfo {
    std::string chestId;
    std::string imageId;
    float entryTime = 0.0f;
    int hp = 0;
};

}  // namespace Zavel::Scenes::Game
