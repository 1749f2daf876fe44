#pragma once

#include <memory>

#include "Scenes/SceneBase.h"
#include "engine/core/object.h"
#include "engine/core/scene_loader.h"

namespace Zavel::Scenes::Exchange {

class ExchangeSceneDataPack;
namespace Store {
class ExchangeStoreController;
}

// The exchange stores, under the header, with a footer that has only its back button.
class ExchangeScene : public SceneBase {
public:
    static void Register(engine::SceneLoader& scenes);

    engine::Task LoadResources(std::shared_ptr<SceneDataPack> dataPack) override;
    void Initialize(std::shared_ptr<SceneDataPack>) override {}
    void PrepareTransitionOpen() override;

    engine::Ref<engine::SceneObject> canvas;
    engine::Ref<Store::ExchangeStoreController> exchangeStoreController;
    std::shared_ptr<ExchangeSceneDataPack> dataPack;
};

}  // namespace Zavel::Scenes::Exchange
