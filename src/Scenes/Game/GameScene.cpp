/*
 * Supplies the single-play versions of the steps that GameSceneBase runs, passing most of the work
 * to GameSceneSetup. Loading asks for the scene data first, and CreateGameParam later uses the
 * block textures and currency icons held by the base, so it belongs after LoadResources.
 */
#include "Scenes/Game/GameScene.h"

#include <typeinfo>

#include "Common/Resource/ResourceCollectLoader.h"
#include "Common/User/UserManager.h"
#include "Scenes/Game/GameSceneSetup.h"
#include "Scenes/Game/GameSceneUIParam.h"
#include "Scenes/SceneBuildIndex.h"
#include "Scenes/SceneCamera.h"

namespace Zavel::Scenes::Game {

// The header declares this instantiation extern, so the template's code has to be emitted here for
// the program to link.
template class GameSceneBase<ToGameSceneDataPack>;

void GameScene::Register(engine::SceneLoader& scenes) {
    scenes.Register(static_cast<int>(SceneBuildIndex::Game), "Game", [] {
        SceneCamera::Create({0, 0, 0, 1});
        engine::SceneObject::Create("GameScene")->AddComponent<GameScene>();
    });
}

// The reference is into the given pack or defaultDataPack and lives no longer than they do. With
// neither, it throws, which ends LoadResources before its first load request.
const ToGameSceneDataPack& GameScene::packOrDefault(
    const std::shared_ptr<ToGameSceneDataPack>& pack) {
    if (pack) {
        return *pack;
    }
    if (!defaultDataPack) {
        throw std::bad_cast();
    }
    return *defaultDataPack;
}

GameSceneData GameScene::initGameSceneData(const std::shared_ptr<ToGameSceneDataPack>& dataPack) {
    const auto user = Zavel::Common::User::UserManager::Instance().UserData();
    return GameSceneSetup::InitGameSceneData(packOrDefault(dataPack),
                                             {user->UserNo(), user->NickName()});
}

bool GameScene::checkForceInBuildLoad(const std::shared_ptr<ToGameSceneDataPack>& dataPack) {
    return GameSceneSetup::CheckForceInBuildLoad(packOrDefault(dataPack));
}

GameParam GameScene::CreateGameParam(const ToGameSceneDataPack& dataPack,
                                     const GameSceneData& sceneData) {
    return GameSceneSetup::CreateGameParam(
        dataPack, sceneData, blockTextureManager,
        GameSceneUIParam::Create(dataPack, sceneData, currencyIcons.TakeCopies()),
        Zavel::Common::Resource::ResourceCollectLoader::Instance());
}

}  // namespace Zavel::Scenes::Game
