#pragma once

#include <memory>

#include "Scenes/SceneBase.h"
#include "engine/core/object.h"
#include "engine/core/scene_loader.h"

namespace Zavel::Scenes::Common::StagecharaFooter {
class UIStagecharaFooter;
}

namespace Zavel::Scenes::StagecharaSelectStage {

class StagecharaSceneDataPack;
class UIStagecharaSelectStageMain;

// The character-stage select scene: the characters and their cards, the footer with the
// stamina clock, and the header. An enterable card opens its board; back leads home.
class StagecharaSelectStageScene : public SceneBase {
public:
    static void Register(engine::SceneLoader& scenes);

    engine::Task LoadResources(std::shared_ptr<SceneDataPack> dataPack) override;
    void Initialize(std::shared_ptr<SceneDataPack> dataPack) override;
    void OnUpdate() override;

    UIStagecharaSelectStageMain* Main() const;
    Common::StagecharaFooter::UIStagecharaFooter* Footer() const;

    engine::Ref<engine::SceneObject> containerMain;
    engine::Ref<engine::SceneObject> containerFooter;
    engine::Ref<engine::SceneObject> containerHeader;

private:
    std::shared_ptr<StagecharaSceneDataPack> dataPack;
    engine::Ref<UIStagecharaSelectStageMain> uiSelectStageMain;
    engine::Ref<Common::StagecharaFooter::UIStagecharaFooter> uiFooter;
};

}  // namespace Zavel::Scenes::StagecharaSelectStage
