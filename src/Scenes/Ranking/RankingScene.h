#pragma once

#include <functional>
#include <memory>

#include "Scenes/SceneBase.h"
#include "engine/core/object.h"
#include "engine/core/scene_loader.h"

namespace engine {
class ObjectTemplateAsset;
}

namespace Zavel::Scenes::Ranking {

class RankingSceneController;
class RankingSceneDataPack;

// Where the player sees their standing in the rankings: entered after "ranking/listAll"
// answers, with the header above and a footer with only its back button.
class RankingScene : public SceneBase {
public:
    static void Register(engine::SceneLoader& scenes);
    // Asks for the listing and enters the scene on success; the two refusals say why in a
    // dialog, and an unknown code leaves the player where they are.
    static void LoadScene(std::function<void()> loadPreviousScene);

    engine::Task LoadResources(std::shared_ptr<SceneDataPack> dataPack) override;
    void Initialize(std::shared_ptr<SceneDataPack> dataPack) override;
    void PrepareTransitionOpen() override;

    engine::Ref<engine::SceneObject> canvas;
    engine::Ref<RankingSceneController> controller;
    std::shared_ptr<RankingSceneDataPack> dataPack;

private:
    std::shared_ptr<engine::ObjectTemplateAsset> topViewTemplate;
};

}  // namespace Zavel::Scenes::Ranking
