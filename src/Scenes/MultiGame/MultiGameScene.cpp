/*
 * Ties a room play to the shared game scene: it registers how the scene is created and overrides
 * the hooks that supply its data and parameters. Both hooks pass the building on to MultiGameSetup
 * and add what the scene holds, such as the user's number, textures and currency icons.
 */
#include "Scenes/MultiGame/MultiGameScene.h"

#include <typeinfo>

#include "Common/Resource/ResourceCollectLoader.h"
#include "Common/User/UserManager.h"
#include "Scenes/MultiGame/MultiGameSetup.h"
#include "Scenes/SceneBuildIndex.h"
#include "Scenes/SceneCamera.h"

namespace Zavel::Scenes::MultiGame {

void MultiGameScene::Register(engine::SceneLoader& scenes) {
    scenes.Register(static_cast<int>(SceneBuildIndex::MultiGame), "MultiGame", [] {
        SceneCamera::Create({0, 0, 0, 1});
        engine::SceneObject::Create("MultiGameScene")->AddComponent<MultiGameScene>();
    });
}

Game::GameSceneData MultiGameScene::initGameSceneData(
    const std::shared_ptr<ToMultiGameSceneDataPack>& dataPack) {
    // A missing pack falls back to the default one; with neither, the call throws.
    const auto& pack = dataPack ? dataPack : defaultDataPack;
    if (!pack) {
        throw std::bad_cast();
    }
    const auto user = Zavel::Common::User::UserManager::Instance().UserData();
    // Without user data the number is 0, which matches just a first member whose own number is 0.
    // In other rooms the setup throws, as the player is not found.
    return MultiGameSetup::InitGameSceneData(*pack, user ? user->UserNo() : 0);
}

Game::GameParam MultiGameScene::CreateGameParam(const ToMultiGameSceneDataPack& dataPack,
                                                const Game::GameSceneData& sceneData) {
    return MultiGameSetup::CreateGameParam(
        dataPack, sceneData, blockTextureManager,
        Zavel::Common::Resource::ResourceCollectLoader::Instance(), currencyIcons.TakeCopies());
}

}  // namespace Zavel::Scenes::MultiGame
