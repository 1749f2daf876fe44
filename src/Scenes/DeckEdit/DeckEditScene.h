#pragma once

#include <memory>

#include "Scenes/SceneBase.h"
#include "engine/core/object.h"
#include "engine/core/scene_loader.h"

namespace Zavel::Scenes::DeckEdit {

class DeckEditSceneController;

// The deck edit screen under the shared header. Every way in loads it with a
// DeckEditSceneDataPack; its scene-wide instances live until it ends.
class DeckEditScene : public SceneBase {
public:
    static void Register(engine::SceneLoader& scenes);

    engine::Task LoadResources(std::shared_ptr<SceneDataPack> dataPack) override;
    void Initialize(std::shared_ptr<SceneDataPack>) override {}
    void PrepareTransitionOpen() override;
    void OnTransitionOpened() override;

    engine::Ref<engine::SceneObject> uiRoot;
    engine::Ref<DeckEditSceneController> controller;

protected:
    void OnDestroy() override;
};

}  // namespace Zavel::Scenes::DeckEdit
