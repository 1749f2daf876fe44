#pragma once

#include <memory>
#include <string>

#include "Scenes/Game/GameSceneBase.h"
#include "Scenes/Game/ToGameSceneDataPack.h"
#include "engine/core/scene_loader.h"

namespace Zavel::Scenes::Game {

// Compiled once, in GameScene.cpp, not in every unit that names the scene.
extern template class GameSceneBase<ToGameSceneDataPack>;

// The scene of every single play: stage-map stages, character stages and the tutorial puzzle.
class GameScene : public GameSceneBase<ToGameSceneDataPack> {
public:
    static constexpr const char* ManagerTemplate = "Scenes/Game/GameManagerSingle";

    // The app's Game scene: its main camera and the scene.
    static void Register(engine::SceneLoader& scenes);

protected:
    std::string managerFileName() const override { return ManagerTemplate; }
    GameSceneData initGameSceneData(const std::shared_ptr<ToGameSceneDataPack>& dataPack) override;
    bool checkForceInBuildLoad(const std::shared_ptr<ToGameSceneDataPack>& dataPack) override;
    GameParam CreateGameParam(const ToGameSceneDataPack& dataPack,
                              const GameSceneData& sceneData) override;

private:
    const ToGameSceneDataPack& packOrDefault(const std::shared_ptr<ToGameSceneDataPack>& pack);
};

}  // namespace Zavel::Scenes::Game
