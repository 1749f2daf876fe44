#pragma once

#include <memory>
#include <string>

#include "Scenes/Game/GameSceneBase.h"
#include "Scenes/MultiGame/ToMultiGameSceneDataPack.h"
#include "engine/core/scene_loader.h"

namespace Zavel::Scenes::MultiGame {

// The scene of one room play: the game scene's loading and play, with the room's members, its
// settings and its open connection.
class MultiGameScene : public Game::GameSceneBase<ToMultiGameSceneDataPack> {
public:
    static constexpr const char* ManagerTemplate = "Scenes/Game/GameManagerMulti";

    static void Register(engine::SceneLoader& scenes);

protected:
    std::string managerFileName() const override { return ManagerTemplate; }
    Game::GameSceneData initGameSceneData(
        const std::shared_ptr<ToMultiGameSceneDataPack>& dataPack) override;
    bool checkForceInBuildLoad(const std::shared_ptr<ToMultiGameSceneDataPack>&) override {
        return false;
    }
    Game::GameParam CreateGameParam(const ToMultiGameSceneDataPack& dataPack,
                                    const Game::GameSceneData& sceneData) override;
};

}  // namespace Zavel::Scenes::MultiGame
