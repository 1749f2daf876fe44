#pragma once

#include <memory>
#include <vector>

#include "Scenes/Game/GameManager.h"
#include "Scenes/Game/GameMissionManager.h"

namespace Zavel::Scenes::Game {

// The single play's missions: updates them each frame and tells the HUD, the timer and the sound
// when the clear challenge is met or lost and when a star is won.
class GameSingleModeMissionManager {
public:
    void Init(GameManager& gameManager, const GameParam& gameParam);
    // Forced, the HUD is told the progress even when nothing changed.
    void Update(GameManager& gameManager, bool forceMissionUpdate);
    GameManager::EResult GetResult() const;

    const GameMissionManager::GameMissionPtr& MainMission() const {
        return missionManager.MainMission();
    }
    const std::vector<GameMissionManager::GameMissionPtr>& SubMissions() const {
        return missionManager.SubMissions();
    }
    bool IsSumChallenge() const { return missionManager.IsSumChallenge(); }

private:
    GameMissionManager missionManager;
};

}  // namespace Zavel::Scenes::Game
