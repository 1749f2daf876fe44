#pragma once

#include <memory>

#include "Common/Utility/LoadChecker.h"
#include "Scenes/Game/GameSceneData.h"

namespace Zavel::Scenes::Game {

// The sound step of the game scene's loading: the game's sound effects and music from the
// in-build sheets, and the game voices of the characters that speak.
class GameSceneSounds {
public:
    // The checker counts the downloaded sheets still loading.
    static std::shared_ptr<Zavel::Common::Utility::LoadChecker> Load(const GameSceneData& data,
                                                                     bool isForceInBuildLoad);
};

}  // namespace Zavel::Scenes::Game
