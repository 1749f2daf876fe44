#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "Common/Resource/ResourceCollectLoader.h"
#include "Scenes/Game/Blocks/BlockTextureManager.h"
#include "Scenes/Game/GameParam.h"
#include "Scenes/Game/GameSceneCurrencyIcons.h"
#include "Scenes/Game/GameSceneData.h"
#include "Scenes/Game/GameSceneLoadPaths.h"
#include "Scenes/Game/GameSceneManagerCalls.h"
#include "Scenes/Game/GameSceneSounds.h"
#include "Scenes/SceneBase.h"
#include "engine/core/runtime.h"

namespace Zavel::Scenes::Game {

class GameManager;

// The base of the puzzle scenes, T their data pack: loading turns the pack into the scene data
// and loads the play's assets step by step; Initialize makes the game manager from its template
// and hands it the play's parameters; the open scene puts the manager into its start state.
template <class T>
class GameSceneBase : public SceneBase {
public:
    enum class State { Wait = 0, LoadResources = 1, LoadResourcesEnd = 2, GameMove = 3 };

    State GetState() const { return state; }
    GameManager* GetGameManager() const { return gameManager; }
    const GameSceneData& GetGameSceneData() const { return gameSceneData; }
    const GameParam::BlockTextureManagerPtr& GetBlockTextureManager() const {
        return blockTextureManager;
    }

    engine::Task LoadResources(std::shared_ptr<SceneDataPack> dataPack) override {
        auto typed = std::dynamic_pointer_cast<T>(dataPack);
        gameSceneData = initGameSceneData(typed);
        isForceInBuildLoad = checkForceInBuildLoad(typed);
        state = State::LoadResources;
        co_await loadRequest(GameSceneLoadPaths::BlockIds(gameSceneData), true);
        buildBlockTextures();
        co_await loadRequest(GameSceneLoadPaths::GameAssetFileNames(managerFileName()), false);
        if (!isForceInBuildLoad) {
            co_await loadCurrencyIcons();
        }
        co_await loadRequest(GameSceneLoadPaths::OtherIds(gameSceneData), true);
        co_await loadSounds();
        state = State::LoadResourcesEnd;
    }

    void Initialize(std::shared_ptr<SceneDataPack> dataPack) override {
        auto objectTemplate =
            Zavel::Common::Resource::ResourceCollectLoader::Instance()->GetObjectTemplate(
                managerFileName());
        if (!objectTemplate) {
            throw std::runtime_error("the game manager's template did not load: " +
                                     managerFileName());
        }
        gameManager = GameSceneManagerCalls::Instantiate(objectTemplate->templatePath);
        if (!gameManager) {
            throw std::runtime_error("the game manager's template holds no game manager: " +
                                     managerFileName());
        }
        auto pack = std::dynamic_pointer_cast<T>(dataPack);
        if (!pack) {
            pack = defaultDataPack;
        }
        if (!pack) {
            throw std::bad_cast();
        }
        GameSceneManagerCalls::Setup(
            *gameManager, std::make_shared<const GameParam>(CreateGameParam(*pack, gameSceneData)));
        state = State::GameMove;
    }

    void PrepareTransitionOpen() override {
        SceneBase::PrepareTransitionOpen();
        GameSceneManagerCalls::DisableTapEffect();
    }

    void OnTransitionOpened() override {
        SceneBase::OnTransitionOpened();
        if (gameManager) {
            GameSceneManagerCalls::SetStartState(*gameManager);
        }
    }

    // Stands in when the scene is entered with no pack or one of another type.
    std::shared_ptr<T> defaultDataPack;

protected:
    void OnCreate() override {
        SceneBase::OnCreate();
        state = State::Wait;
    }

    // The manager's object template, below the in-build root.
    virtual std::string managerFileName() const = 0;
    // The pack is null when the scene was given none of type T.
    virtual GameSceneData initGameSceneData(const std::shared_ptr<T>& dataPack) = 0;
    virtual bool checkForceInBuildLoad(const std::shared_ptr<T>& dataPack) = 0;
    virtual GameParam CreateGameParam(const T& dataPack, const GameSceneData& sceneData) = 0;

    GameSceneData gameSceneData;
    GameParam::BlockTextureManagerPtr blockTextureManager;
    // Made while loading; the HUD's parameters take copies of them.
    GameSceneCurrencyIcons currencyIcons;
    bool isForceInBuildLoad = false;

private:
    // Id lists come from the downloaded bundles unless in-build loading is forced; file names
    // always from the in-build bundle.
    engine::Task loadRequest(std::vector<std::string> paths, bool isIdLoad) {
        // Shared, since the loader outlives a scene that is left while it loads.
        auto loading = std::make_shared<bool>(true);
        Zavel::Common::Resource::ResourceCollectLoader::Instance()->LoadRequest(
            std::move(paths), isForceInBuildLoad && isIdLoad ? "InBuild/" : "",
            isForceInBuildLoad || !isIdLoad, [loading] { *loading = false; });
        const bool* stillLoading = loading.get();
        co_await engine::WaitWhile{[stillLoading] { return *stillLoading; }};
    }

    // The block pictures live only in the atlases from here on, which keeps peak memory down.
    void buildBlockTextures() {
        blockTextureManager = std::make_shared<Blocks::BlockTextureManager>();
        blockTextureManager->CreateBlockSprite(GameSceneLoadPaths::CharaImageIds(gameSceneData),
                                               gameSceneData.BombIds(), gameSceneData.BossId(),
                                               GameSceneLoadPaths::ChestImageIds(gameSceneData));
        Zavel::Common::Resource::ResourceCollectLoader::Instance()->ClearCache();
        engine::Runtime::Current().Scenes().ReleaseUnusedAssets();
    }

    engine::Task loadCurrencyIcons() {
        // The loads watch the checker, so a scene change that ends this step leaves none behind.
        Zavel::Common::Utility::LoadChecker checker;
        currencyIcons.Load(&checker);
        co_await checker.AllLoadWait();
    }

    engine::Task loadSounds() {
        auto checker = GameSceneSounds::Load(gameSceneData, isForceInBuildLoad);
        co_await checker->AllLoadWait();
    }

    State state = State::Wait;
    GameManager* gameManager = nullptr;
};

}  // namespace Zavel::Scenes::Game
