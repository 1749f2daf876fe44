#pragma once

#include <memory>

#include "Scenes/SceneBase.h"
#include "engine/core/object.h"
#include "engine/core/scene_loader.h"

namespace Zavel::Scenes::AreaMap {

class AreaMap;
class ToAreaSceneDataPack;

// The home screen: loads its sounds, hands the area map answer to the map and, once the
// transition has opened, plays the arrival; only its end lets the notice banners play.
class AreaMapScene : public SceneBase {
public:
    static void Register(engine::SceneLoader& scenes);

    engine::Task LoadResources(std::shared_ptr<SceneDataPack> dataPack) override;
    void Initialize(std::shared_ptr<SceneDataPack> dataPack) override;
    void PrepareTransitionOpen() override;
    void OnTransitionOpened() override;

    // Template.
    engine::Ref<AreaMap> areaMap;

protected:
    void OnCreate() override;

private:
    engine::Task areaMapPlay();

    std::shared_ptr<ToAreaSceneDataPack> areaSceneDataPack;
};

}  // namespace Zavel::Scenes::AreaMap
