#pragma once

#include <memory>

#include "Scenes/SceneBase.h"
#include "engine/core/object.h"
#include "engine/core/scene_loader.h"

namespace Zavel::Scenes::Setting {

class SettingSceneController;

// The settings scene: the menu and its pages in one content area, under the shared header.
class SettingScene : public SceneBase {
public:
    static void Register(engine::SceneLoader& scenes);

    engine::Task LoadResources(std::shared_ptr<SceneDataPack> dataPack) override;
    void Initialize(std::shared_ptr<SceneDataPack>) override {}
    void PrepareTransitionOpen() override;

    engine::Ref<engine::SceneObject> canvas;
    engine::Ref<SettingSceneController> controller;
};

}  // namespace Zavel::Scenes::Setting
