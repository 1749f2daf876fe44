#pragma once

#include <memory>
#include <optional>

#include "Common/Network/Http/Protocol/StagecharaLoadStageResponse.h"
#include "Scenes/SceneBase.h"
#include "Scenes/StagecharaStage/DataPack/StagecharaAnimationPack.h"
#include "engine/core/object.h"
#include "engine/core/scene_loader.h"

namespace Zavel::Scenes::Common::StagecharaFooter {
class UIStagecharaFooter;
}

namespace Zavel::Scenes::StagecharaStage {

namespace UIComponent {
class UIStagecharaStageMain;
}

// One chara card's board: masses joined by lines, the footer with the stamina clock and the
// challenge, and the header. After a play it settles the masses the server left waiting and
// tells the server; after a retire to the setup it reopens the setup.
class StagecharaStageScene : public SceneBase {
public:
    static void Register(engine::SceneLoader& scenes);

    StagecharaStageScene();
    ~StagecharaStageScene() override;

    engine::Task LoadResources(std::shared_ptr<SceneDataPack> dataPack) override;
    void Initialize(std::shared_ptr<SceneDataPack> dataPack) override;
    void OnUpdate() override;

    UIComponent::UIStagecharaStageMain* Main() const;
    Common::StagecharaFooter::UIStagecharaFooter* Footer() const;
    const DataPack::StagecharaBoardRecords& Records() const { return records; }

    engine::Ref<engine::SceneObject> containerMain;
    engine::Ref<engine::SceneObject> containerFooter;
    engine::Ref<engine::SceneObject> containerHeader;

private:
    // Asks for the card's setup and opens it over the board.
    void openPuzzleSetup();

    std::optional<Zavel::Common::Network::Http::Protocol::StagecharaLoadStageResponse> response;
    DataPack::StagecharaBoardRecords records;
    bool isPuzzleAfter = false;
    bool isPuzzleRetire = false;
    bool isSetupOpening = false;
    DataPack::LineIndex lineIndex;
    engine::Ref<UIComponent::UIStagecharaStageMain> uiStageMain;
    engine::Ref<Common::StagecharaFooter::UIStagecharaFooter> uiFooter;
};

}  // namespace Zavel::Scenes::StagecharaStage
