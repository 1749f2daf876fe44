#pragma once

#include <memory>

#include "Scenes/SceneBase.h"
#include "engine/core/object.h"
#include "engine/core/scene_loader.h"

namespace Zavel::Scenes::Gacha {

class GachaController;

// The screen on which the player draws chara and scene cards, under the shared header. Every
// way in loads it with a GachaSceneDataPack.
class GachaScene : public SceneBase {
public:
    static void Register(engine::SceneLoader& scenes);

    engine::Task LoadResources(std::shared_ptr<SceneDataPack> dataPack) override;
    void Initialize(std::shared_ptr<SceneDataPack>) override {}
    void PrepareTransitionOpen() override;
    void OnTransitionOpened() override;
    // Leaving the scene drops the gacha pictures kept for it.
    void OnDestroy() override;

    engine::Ref<engine::SceneObject> headerParent;
    engine::Ref<GachaController> gachaController;
};

}  // namespace Zavel::Scenes::Gacha
