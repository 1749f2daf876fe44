#pragma once

#include "Scenes/Game/GameSingleMode.h"
#include "Scenes/Game/GameSingleModeMissionManager.h"

namespace Zavel::Scenes::Game {

// The roads that play for a stage's challenges (the stage map and the tutorial): they track the
// missions, take the result from the clear challenge and share the stage map's HUD buttons.
class GameSingleModeMissions : public GameSingleMode {
public:
    using GameSingleMode::GameSingleMode;

    void SetButtonAction(const GameButtonActions& actions) override {
        if (IUIManager* ui = gameManager->UIManager()) {
            ui->SetButtonAction(actions);
        }
    }
    void initMission() override { missionManager.Init(*gameManager, *gameParam); }
    void UpdateMission(bool forceMissionUpdate) override {
        missionManager.Update(*gameManager, forceMissionUpdate);
    }
    GameManager::EResult GetResult() const override { return missionManager.GetResult(); }

    const GameSingleModeMissionManager& Missions() const { return missionManager; }

protected:
    GameSingleModeMissionManager missionManager;
};

}  // namespace Zavel::Scenes::Game
