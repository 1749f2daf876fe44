#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Scenes/SceneBase.h"
#include "Scenes/StageMap/StageMapClearEffectHost.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene_loader.h"

namespace Zavel::Common::UIComponents {
class UITouchArea;
}
namespace Zavel::Common::Utility {
class LoadChecker;
}
namespace Zavel::Common::Network::Http::Protocol::Data {
struct StageMapPuzzleSetupData;
}
namespace Zavel::Scenes::Common::Header {
class HeaderOutsideButton;
}

namespace Zavel::Scenes::StageMap {

class StageMapBackground;
class StageMapDataPack;
class StageMapFrame;
class StageMapFubo;
class StageMapLineList;
class StageMapScrollArea;
class StageMapStage;
class StageMapStageList;
class StageMapTextList;

// One stage map: the road of stages with its lines and the mascot, scrolled to the stage
// played last, the frame and the header. The arrival then plays what the last play opened and
// lets touches through at its end; a tap on an open stage asks for its setup, the mascot jumps
// on and the setup popup opens. An answer that reopens a stage's setup opens it during the
// load instead, and no arrival plays. In replay mode the cleared stages tell their clears again:
// a scene-card stage its cut-in, a movie stage its movie, a viewer stage its cut-in, movie and
// text, any other its text.
class StageMapScene : public SceneBase {
public:
    static void Register(engine::SceneLoader& scenes);

    StageMapScene();
    ~StageMapScene() override;

    engine::Task LoadResources(std::shared_ptr<SceneDataPack> dataPack) override;
    void Initialize(std::shared_ptr<SceneDataPack>) override {}
    void OnTransitionOpened() override;

    const StageMapStageList* StageList() const { return stageList.get(); }
    const StageMapLineList* LineList() const { return lineList.get(); }
    const StageMapTextList* TextList() const { return textList.get(); }
    StageMapFubo* Fubo() const;
    StageMapScrollArea* ScrollArea() const;
    StageMapFrame* Frame() const;
    StageMapBackground* Background() const;
    bool IsArrivalFinished() const { return isArrivalFinished; }
    // While the replay bar stands in place of the frame.
    bool IsReplayMode() const;
    // Where the stage stands on the screen's reference space (640 × 1136, origin at the
    // middle), for the scroll at this moment; none for a stage not on the map.
    std::optional<engine::Vec2> StageOnScreen(const std::string& stageId) const;
    // What the clear cut-ins and clear texts played over this map ask of it.
    StageMapClearEffectHost ClearEffectHost();

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UITouchArea> scrollTouchArea;
    engine::Ref<engine::SceneObject> layerBackground;
    engine::Ref<engine::SceneObject> layerScrollImage;
    engine::Ref<engine::SceneObject> layerTextList;
    engine::Ref<engine::SceneObject> layerLineList;
    engine::Ref<engine::SceneObject> layerStageList;
    engine::Ref<engine::SceneObject> layerFubo;
    engine::Ref<engine::SceneObject> layerFrame;
    engine::Ref<engine::SceneObject> layerHeader;
    engine::Ref<engine::SceneObject> touchStopper;

private:
    void addViewerStages();
    void loadPieces(Zavel::Common::Utility::LoadChecker& checker);
    void loadHeader();
    void initializeScroll();
    std::string startStageId() const;
    engine::Task reopenPuzzleSetup();
    engine::Task doFirstFlow();
    engine::Task scrollToStage(std::string stageId);
    // The map's first clear asks whether to go home, with the store review above the question
    // when the server asks for it.
    engine::Task askToGoHome(bool isStoreReview);
    void onStageTap(StageMapStage& stage);
    // Outside replay mode a viewer stage asks first, then starts replay mode and replays.
    void askToReplayViewer(const std::string& stageId);
    void onStageReplay(StageMapStage& stage);
    // Until the replay bar's finish button. A second start is reported and ignored.
    void startReplayMode();
    engine::Task replayViewer(std::string stageId);
    engine::Task playCutin(std::string stageId);
    // The stage's movie where the map's content has one; nothing to wait for otherwise.
    engine::Task playMovie(std::string stagemapId, std::string stageId);
    // The stage's clear text, asked of the server again; nothing waits for it.
    void replayTextEffect(const std::string& stageId);
    engine::Task stageInAnimation(
        std::string stageId,
        std::shared_ptr<Zavel::Common::Network::Http::Protocol::Data::StageMapPuzzleSetupData>
            setup);
    void setTouchStop(bool stopped);
    // A clear effect hides the road, the mascot and the frame while it plays, once the stages
    // have come in; before that it changes nothing. The background and the header stay.
    void changeClearPopupViewMode(bool isToViewMode);
    // Only once the arrival has come to the map's own music (or the reopened setup has shown).
    void playBgm();

    std::shared_ptr<StageMapDataPack> dataPack;
    std::unique_ptr<StageMapStageList> stageList;
    std::unique_ptr<StageMapLineList> lineList;
    std::unique_ptr<StageMapTextList> textList;
    engine::Ref<StageMapFrame> frame;
    engine::Ref<StageMapFubo> fubo;
    engine::Ref<StageMapScrollArea> scrollArea;
    engine::Ref<StageMapBackground> background;
    engine::Ref<Common::Header::HeaderOutsideButton> headerOutsideButton;
    bool isPuzzleSetupReopened = false;
    bool isArrivalFinished = false;
    bool isStageListInAnimationFinish = false;
    bool isBgmEnabled = false;
};

}  // namespace Zavel::Scenes::StageMap
