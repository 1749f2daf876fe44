#pragma once

#include <memory>
#include <vector>

#include "Scenes/Game/GameManagerSingle.h"
#include "tests/game/GameManagerFixture.h"
#include "tests/game/GameSingleModeStandIn.h"
#include "tests/game/SinglePlaySteps.h"

namespace Zavel::Scenes::Game {

// A single play on the recording mode policy, with the states it passes noted.
class SinglePlayFixture : public GameManagerFixture<GameManagerSingle> {
protected:
    using EState = GameManagerSingle::EState;

    void prepare(GameManagerSingle& manager) override {
        manager.SetModeFactory(
            [this](GameParam::EMode) { return std::make_unique<GameSingleModeStandIn>(trace); });
    }
    GameManagerSingle& LoadPack(std::shared_ptr<SceneDataPack> pack) {
        EXPECT_TRUE(LoadGame(std::move(pack)));
        states = {Manager()->State()};
        return *Manager();
    }
    // Steps frames until the manager is in `target` (at most `seconds`), noting each new state.
    bool StepUntil(EState target, double seconds = 20) {
        return StepUntilState(h, *Manager(), target, states, seconds, kDt);
    }
    // The play at rest in its move state, so that its board can be acted on.
    GameManagerSingle& LoadPackAtRest(std::shared_ptr<SceneDataPack> pack) {
        GameManagerSingle& manager = LoadPack(std::move(pack));
        EXPECT_TRUE(StepUntil(EState::Move));
        StepUntilAtRest();
        return manager;
    }
    void StepUntilAtRest() {
        for (int frame = 0; frame < 600 && !Manager()->WaitBlockMove(); ++frame) {
            h.StepFrames(1, kDt);
        }
        EXPECT_TRUE(Manager()->WaitBlockMove());
    }

    std::vector<EState> states;
};

}  // namespace Zavel::Scenes::Game
