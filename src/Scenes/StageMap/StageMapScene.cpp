/*
 * Runs the stage map from loading to the player's taps. Register builds the layers, LoadResources
 * adds the viewer stages to the answer, fills the layers and waits for the loads, and
 * OnTransitionOpened then starts either the long arrival flow or the short one for a reopened
 * puzzle setup. Popups are awaited through a shared flag that their close action clears, so each
 * must run that action or the flow stops there. Touches are stopped through one switch during
 * arrival and on the way into a stage. Late callbacks hold a Ref that empties with the scene.
 */
#include "Scenes/StageMap/StageMapScene.h"

#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Common/AssetBundle/AssetBundleDownloader.h"
#include "Common/AssetBundle/AssetBundleLoader.h"
#include "Common/Dialog/SystemDialog.h"
#include "Common/Extensions/RectTransformExtensions.h"
#include "Common/Master/MasterManager.h"
#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/StageInfoRequest.h"
#include "Common/Network/Http/Protocol/StageInfoResponse.h"
#include "Common/Network/Http/Protocol/StageMapTextEffectRequest.h"
#include "Common/Network/Http/Protocol/StageMapTextEffectResponse.h"
#include "Common/Scene/OverlayCanvas.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/UIComponents/UITouchArea/UITouchArea.h"
#include "Common/User/UserManager.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/AreaMap/AreaMapReturn.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Header/Header.h"
#include "Scenes/Common/Header/HeaderOutsideButton.h"
#include "Scenes/Common/Notice/NoticeManager.h"
#include "Scenes/Common/StoreReviewPopup/StoreReviewPopup.h"
#include "Scenes/Common/Tutorial/TutorialManager.h"
#include "Scenes/PuzzleSetup/PuzzleSetupPopup.h"
#include "Scenes/SceneBuildIndex.h"
#include "Scenes/SceneCamera.h"
#include "Scenes/SceneCanvas.h"
#include "Scenes/StageMap/StageMapBackground.h"
#include "Scenes/StageMap/StageMapClearPopup.h"
#include "Scenes/StageMap/StageMapDataPack.h"
#include "Scenes/StageMap/StageMapFrame.h"
#include "Scenes/StageMap/StageMapFubo.h"
#include "Scenes/StageMap/StageMapInfoPopup.h"
#include "Scenes/StageMap/StageMapLineList.h"
#include "Scenes/StageMap/StageMapMovieViewPopup.h"
#include "Scenes/StageMap/StageMapReport.h"
#include "Scenes/StageMap/StageMapReturn.h"
#include "Scenes/StageMap/StageMapSceneStageRipple.h"
#include "Scenes/StageMap/StageMapScrollArea.h"
#include "Scenes/StageMap/StageMapStage.h"
#include "Scenes/StageMap/StageMapStageClearCutinPopup.h"
#include "Scenes/StageMap/StageMapStageClearText.h"
#include "Scenes/StageMap/StageMapStageList.h"
#include "Scenes/StageMap/StageMapStarRewardPopup.h"
#include "Scenes/StageMap/StageMapTextList.h"
#include "Scenes/StageMap/StageMapUtility.h"
#include "engine/core/object_template.h"
#include "engine/text/format.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::StageMap {

namespace {

namespace Http = Zavel::Common::Network::Http;
using Zavel::Common::Master::Data::StageMaster;
using Zavel::Common::Network::Http::Protocol::Data::StageData;
using Zavel::Common::Network::Http::Protocol::Data::StageMapPuzzleSetupData;
using Zavel::Common::Network::Http::Protocol::Data::StageMapType;
using Zavel::Common::Resource::AssetBundle::AssetBundleItem;
using Zavel::Common::Sounds::InBuildSoundCueName;
using Zavel::Common::Sounds::SoundManager;

// Opens a popup through `open`, handing it a close action, and waits until that has run.
engine::Task WaitUntilClosed(std::function<void(std::function<void()>)> open) {
    // The flag is shared because the close action may be kept and run long after `open` has
    // returned. If it runs inside `open`, the flag is already false and the wait ends at its first
    // check. A close action that is never run leaves the caller waiting for good, which is why
    // InstantiatePopupOrClose runs it even when a template is missing.
    auto waiting = std::make_shared<bool>(true);
    open([waiting] { *waiting = false; });
    const bool* flag = waiting.get();
    co_await engine::WaitWhile{[flag] { return *flag; }};
}

// One advice, when the player has it still to see; an answer inside the call does not wait.
engine::Task ShowAdvice(Zavel::Common::Network::Http::Protocol::Data::TutorialAdviceId id) {
    auto waiting = std::make_shared<bool>(true);
    Common::Tutorial::TutorialManager::TryCreateTutorialAdvicePopup(
        id, [waiting](const auto*) { *waiting = false; }, [waiting] { *waiting = false; });
    if (*waiting) {
        const bool* flag = waiting.get();
        co_await engine::WaitWhile{[flag] { return *flag; }};
    }
}

// The hard mode the last play opened: its dialog until OK, then its advice.
engine::Task AnnounceHardMode(const std::string& stageMapNameMsgId) {
    const std::string body = engine::Format(
        Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText("G_stage_hard_open"),
        Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(stageMapNameMsgId));
    // The text is built before the first wait and stays in this task's frame, so the dialog opener
    // can take it by reference.
    co_await WaitUntilClosed([&body](std::function<void()> close) {
        Zavel::Common::Dialog::SystemDialog::CreateOkDialog(body.c_str(), std::move(close));
    });
    co_await ShowAdvice(
        Zavel::Common::Network::Http::Protocol::Data::TutorialAdviceId::tutorial_038);
}

engine::SceneObject* Layer(const char* name, engine::SceneObject& parent) {
    return Zavel::Common::Extensions::CreateStretchedChild(name, parent);
}

// An entry made on the device for a stage that is only watched, in the same shape as those of the
// answer. It shows whether open or not: on a map not yet cleared the ending stage has isNewOpen,
// isOpen and isCleared all false but isShow true.
StageData ViewerStage(const std::string& stageMapId, const char* stageId,
                      StageMaster::OpenType openType, bool isNewOpen, bool isOpen, bool isCleared) {
    StageData stage;
    StageMaster master;
    master.stagemapId = stageMapId;
    master.stageId = stageId;
    master.stageType = StageMaster::StageType::viewer;
    master.orderNum = -1;
    master.openType = openType;
    stage.stageMaster = std::move(master);
    stage.challengeList.emplace();
    stage.sortOrder = -1;
    stage.isNewOpen = isNewOpen;
    stage.isOpen = isOpen;
    stage.isShow = true;
    stage.isCleared = isCleared;
    return stage;
}

}  // namespace

StageMapScene::StageMapScene() = default;
StageMapScene::~StageMapScene() = default;

// This getter and the next three give null while the part has not been made, and again once it has
// gone.
StageMapFubo* StageMapScene::Fubo() const {
    return fubo.Get();
}

StageMapScrollArea* StageMapScene::ScrollArea() const {
    return scrollArea.Get();
}

StageMapFrame* StageMapScene::Frame() const {
    return frame.Get();
}

StageMapBackground* StageMapScene::Background() const {
    return background.Get();
}

void StageMapScene::Register(engine::SceneLoader& scenes) {
    scenes.Register(static_cast<int>(SceneBuildIndex::StageMap), "StageMap", [] {
        engine::SceneObject* canvas =
            SceneCanvas::Create("StageMapCanvas", SceneCamera::Create({0.55f, 0.72f, 0.85f, 1}));
        canvas->AddComponent<engine::GraphicRaycaster>();
        engine::SceneObject* root = Layer("StageMap", *canvas);
        auto* scene = engine::SceneObject::Create("StageMapScene")->AddComponent<StageMapScene>();
        scene->layerBackground = Layer("LayerBackground", *root);
        // A drag anywhere on the road scrolls it, also one that starts on a stage: the stages
        // lie inside the touch area.
        engine::Image* touch = Zavel::Common::Scene::OverlayCanvas::FullScreenImage(
            "ScrollTouchArea", root, {0, 0, 0, 0});
        scene->scrollTouchArea =
            touch->Owner().AddComponent<Zavel::Common::UIComponents::UITouchArea>();
        // initializeScroll finds this object by its name under the touch area and takes its
        // StageMapScrollArea, so name, parent and component must match there.
        engine::SceneObject* scroll = Layer("ScrollArea", touch->Owner());
        scroll->AddComponent<StageMapScrollArea>();
        scene->layerScrollImage = Layer("LayerScrollImage", *scroll);
        scene->layerTextList = Layer("LayerTextList", *scroll);
        scene->layerLineList = Layer("LayerLineList", *scroll);
        scene->layerStageList = Layer("LayerStageList", *scroll);
        scene->layerFubo = Layer("LayerFubo", *scroll);
        scene->layerFrame = Layer("LayerFrame", *root);
        scene->layerHeader = Layer("LayerHeader", *root);
        engine::Image* stopper = Zavel::Common::Scene::OverlayCanvas::FullScreenImage(
            "TouchStopper", root, {0, 0, 0, 0});
        // A full-screen image with no colour of its own, made after all the layers: switched on,
        // it takes the touches meant for them.
        scene->touchStopper = &stopper->Owner();
        stopper->Owner().SetActive(false);
    });
}

// The order matters: the pack comes first, then the viewer stages, then the pieces that read them.
// What the checker counts must be requested before the wait, and what needs the results, such as
// the mascot's place, comes after it.
engine::Task StageMapScene::LoadResources(std::shared_ptr<SceneDataPack> baseDataPack) {
    dataPack = CastDataPack<StageMapDataPack>(baseDataPack);
    if (!dataPack) {
        throw std::runtime_error("the stage map needs its StageMapDataPack");
    }
    addViewerStages();
    const auto checker = std::make_shared<Zavel::Common::Utility::LoadChecker>();
    static constexpr std::array inBuildCues{InBuildSoundCueName::zvl_se_common_tap_001,
                                            InBuildSoundCueName::zvl_se_common_tap_back,
                                            InBuildSoundCueName::zvl_se_common_popup_002};
    SoundManager::Instance()->LoadCueSheets(inBuildCues, {}, checker);
    const std::string& bgm = dataPack->StageMapResponse.stagemapBgm;
    if (!bgm.empty()) {
        const std::array<std::string, 1> cues{bgm};
        SoundManager::Instance()->LoadCueSheetsByCueName(cues, checker, true);
    }
    if (layerBackground) {
        engine::Ref<StageMapScene> self(this);
        StageMapBackground::Create(*layerBackground, dataPack->StageMapResponse.stageMapId,
                                   checker.get(), [self](StageMapBackground& made) {
                                       if (self) {
                                           self->background = &made;
                                       }
                                   });
    }
    loadPieces(*checker);
    // The header is not given the checker, so the map does not wait for it; code that uses its
    // button has to allow for its absence.
    loadHeader();
    co_await checker->AllLoadWait();
    if (fubo) {
        fubo->Initialize(startStageId());
    }
    initializeScroll();
    if (layerFubo) {
        // Hidden until the stages come in; both arrival paths show it again.
        layerFubo->SetActive(false);
    }
    // Lifted again by OnTransitionOpened for a reopened setup, or by doFirstFlow as one of its
    // last steps.
    setTouchStop(true);
    if (dataPack->StageMapResponse.openPuzzleSetupData) {
        co_await reopenPuzzleSetup();
    }
}

// Changes the response itself, which the stage list, the lines, the mascot and the flow read
// later, so it has to run once and before loadPieces. Maps of another type than normal get no
// viewer stages.
void StageMapScene::addViewerStages() {
    auto& response = dataPack->StageMapResponse;
    if (response.stageMapType != StageMapType::normal) {
        return;
    }
    if (response.isFirst && response.lastPlayStageId.empty()) {
        // On a first visit without a last played stage the mascot starts at the opening stage; it
        // gets its place through startStageId.
        response.lastPlayStageId = StageMapUtility::OpeningStageId;
    }
    if (response.isNewClear) {
        // doFirstFlow walks the mascot to currentStageId, so after a new clear it stops at the
        // ending stage.
        response.currentStageId = StageMapUtility::EndingStageId;
    }
    if (!response.stageDataList) {
        response.stageDataList.emplace();
    }
    response.stageDataList->push_back(
        ViewerStage(response.stageMapId, StageMapUtility::OpeningStageId,
                    StageMaster::OpenType::opened, false, true, true));
    // Just cleared, with isNewClear true and isCleared false, the ending stage is new, open and
    // not yet cleared. On a later visit, with the two reversed, it is open and cleared but no
    // longer new.
    response.stageDataList->push_back(ViewerStage(
        response.stageMapId, StageMapUtility::EndingStageId, StageMaster::OpenType::stagemap_clear,
        response.isNewClear, response.isCleared || response.isNewClear, response.isCleared));
}

void StageMapScene::loadPieces(Zavel::Common::Utility::LoadChecker& checker) {
    engine::Ref<StageMapScene> self(this);
    // The stage list has to be first: the lines are built from it, the texts take their positions
    // from it and the mascot is handed it, so without its layer none of these is made.
    if (layerStageList) {
        stageList = std::make_unique<StageMapStageList>(
            *layerStageList, dataPack, &checker,
            [self](StageMapStage& stage) {
                if (self) {
                    self->onStageTap(stage);
                }
            },
            [self](StageMapStage& stage) {
                if (self) {
                    self->onStageReplay(stage);
                }
            });
    }
    if (layerLineList && stageList) {
        lineList = std::make_unique<StageMapLineList>(*layerLineList, dataPack, *stageList);
    }
    if (layerTextList && stageList) {
        // A plain pointer: the text list asks it for positions, so the stage list must live at
        // least as long.
        const StageMapStageList* list = stageList.get();
        textList = std::make_unique<StageMapTextList>(
            *layerTextList, dataPack,
            [list](const std::string& id) { return list->GetOnLayerPosition(id); });
    }
    // A missing layer gives null without a report; a template that is not found is reported once,
    // and the map goes on without that part.
    const auto place = [](AssetBundleItem item,
                          engine::SceneObject* layer) -> engine::SceneObject* {
        if (!layer) {
            return nullptr;
        }
        engine::SceneObject* made = Common::InstantiateTemplate(
            Zavel::Common::AssetBundle::AssetBundleLoader::LoadAllowNotFound<
                engine::ObjectTemplateAsset>(Common::Dialog::AssetPath(item)));
        if (made) {
            made->SetParent(layer, false);
        } else {
            ReportOnce("no stage map template " + Common::Dialog::AssetPath(item));
        }
        return made;
    };
    if (engine::SceneObject* made =
            place(AssetBundleItem::Scenes__StageMap__StageMapFrame__UITemplates__StageMapFrame,
                  layerFrame.Get())) {
        frame = made->GetComponent<StageMapFrame>();
        if (frame) {
            frame->Initialize(
                dataPack, layerHeader.Get(),
                [self] {
                    // The button comes with the header's own load and may not be there yet. The
                    // count is read from the badge data when this runs, not kept from the load.
                    if (self && self->headerOutsideButton) {
                        self->headerOutsideButton->SetPresentCount(
                            Zavel::Common::User::UserManager::Instance().BadgeData()->presentbox());
                    }
                },
                [self] {
                    if (self) {
                        self->startReplayMode();
                    }
                });
        }
    }
    if (layerFubo && stageList) {
        // The load waits for the figure: the map takes no touch before its mascot stands.
        StageMapFubo::Create(*stageList, *layerFubo, dataPack, &checker,
                             [self](StageMapFubo& made) {
                                 if (self) {
                                     self->fubo = &made;
                                 }
                             });
    }
}

// Needs a stage list; its callers get here only when there is one. An id the list does not know is
// reported and replaced by the first stage. A load can call this twice, but the report still comes
// once.
std::string StageMapScene::startStageId() const {
    const std::string& last = dataPack->StageMapResponse.lastPlayStageId;
    if (!last.empty() && stageList->Find(last)) {
        return last;
    }
    if (!last.empty()) {
        ReportOnce("unknown stageid stageMapId=[" + dataPack->StageMapResponse.stageMapId +
                   "] stageId =[" + last + "]");
    }
    // Neither secret nor a viewer; none at all leaves the map without a mascot.
    return stageList->GetFirstStageId();
}

void StageMapScene::loadHeader() {
    if (!layerHeader) {
        return;
    }
    using Common::Dialog::AssetBundleItem;
    using Common::Dialog::AssetPath;
    const auto badges = Zavel::Common::User::UserManager::Instance().BadgeData();
    Common::Header::Header::Create(nullptr, *layerHeader);
    engine::Ref<StageMapScene> self(this);
    const std::string stageMapId = dataPack->StageMapResponse.stageMapId;
    Common::PlaceTemplate<Common::Header::HeaderOutsideButton>(
        AssetPath(AssetBundleItem::Scenes__Common__Header__UITemplates__HeaderOutsideButton),
        nullptr, *layerHeader,
        [self, badges, stageMapId](Common::Header::HeaderOutsideButton& outside) {
            const bool contentToCome = Zavel::Common::AssetBundle::AssetBundleDownloader::Instance()
                                           .GetAddDownloadFileCount() > 0;
            outside.Initialize(true, badges->information() > 0, true, badges->presentbox(), true,
                               contentToCome, [stageMapId] { LoadStageMap(stageMapId); });
            if (self) {
                self->headerOutsideButton = &outside;
            }
        });
    // The frame shows the header when it has come in.
    layerHeader->SetActive(false);
}

void StageMapScene::initializeScroll() {
    if (!scrollTouchArea || !stageList) {
        return;
    }
    scrollArea = scrollTouchArea->Owner().Find("ScrollArea")->GetComponent<StageMapScrollArea>();
    // Up to one screen beyond the highest open scene-card stage that shows.
    float highest = -std::numeric_limits<float>::max();
    // With open scene-card stages at 900 and 1500 and a closed one at 2100, this gives 1500. When
    // none counts, the lowest float stays and is what the scroll area gets.
    for (const auto& stage : stageList->Stages()) {
        const auto& data = stage->Data();
        if ((data.isShow || data.isNewShow) && (data.isOpen || data.isNewOpen) &&
            StageMapUtility::IsSceneCardStage(data.stageMaster->stageType)) {
            highest = std::max(highest, stageList->GetOnLayerPosition(stage->StageId())->y);
        }
    }
    // The stage texts drift against the scroll.
    StageMapTextList* texts = textList.get();
    StageMapStageList* stages = stageList.get();
    // These plain pointers go into callbacks that the scroll area keeps; the lists belong to the
    // scene and must not be replaced while the area can still scroll.
    scrollArea->Initialize(stageList->Size().y, highest, layerScrollImage.Get(),
                           [texts, stages](float scrollValue) {
                               stages->OnScroll(scrollValue);
                               if (texts) {
                                   texts->OnScroll(scrollValue);
                               }
                           });
    StageMapScrollArea* area = scrollArea.Get();
    scrollTouchArea->SetTouchDownAction([area](const auto&) { area->OnTouchDown(); });
    scrollTouchArea->SetDragAction([area](const auto& input) { area->OnDrag(input.Delta.y); });
    scrollTouchArea->SetTouchUpAction([area](const auto&) { area->OnTouchUp(); });
    // Comes after Initialize, which gives the scroll area its size and limit; a start without a
    // position leaves the scroll where it is.
    const std::string start = startStageId();
    if (const auto at = stageList->GetOnLayerPosition(start)) {
        scrollArea->GotoY(at->y);
    }
}

// The short arrival, when the answer carries a puzzle setup: no stories, rewards or walks are
// played, and the popup opens over a map whose stages come in straight away. The flag makes
// OnTransitionOpened skip doFirstFlow. The caller has checked that the setup data is there.
engine::Task StageMapScene::reopenPuzzleSetup() {
    isPuzzleSetupReopened = true;
    const auto& deckEdit = dataPack->DeckEditFinishData;
    const std::optional<std::int32_t> lastDeck =
        deckEdit ? std::optional<std::int32_t>(deckEdit->LastDisplayDeckNo) : std::nullopt;
    Zavel::Common::Utility::LoadChecker opened;
    try {
        PuzzleSetup::PuzzleSetupPopup::Open(*dataPack->StageMapResponse.openPuzzleSetupData,
                                            lastDeck, &opened, nullptr);
    } catch (const std::runtime_error& error) {
        // Without its template the popup cannot open: the map is shown without it, and the
        // load it had counted ends here, or the load would wait for it for ever.
        ReportOnce(error.what());
        while (!opened.IsFinish()) {
            opened.LoadFinish();
        }
    }
    if (stageList) {
        stageList->PlayInAnimation();
    }
    isStageListInAnimationFinish = true;
    if (lineList) {
        lineList->ShowOpenedLine();
    }
    if (frame) {
        // Started and not awaited, unlike in doFirstFlow, so it runs while the popup's loads are
        // waited for.
        StartTask(frame->PlayInAnimation());
    }
    if (layerFubo) {
        layerFubo->SetActive(true);
    }
    // The popup was given the address of this local checker, so this task must not end before its
    // loads are counted off.
    co_await opened.AllLoadWait();
    Common::Notice::NoticeManager::Instance()->SetState(Common::Notice::NoticeManager::State::Play);
}

// Starts what was held back while the transition covered the map. With a reopened setup the pieces
// are in place already, and only the music, the touches and the text animation remain.
void StageMapScene::OnTransitionOpened() {
    if (isPuzzleSetupReopened) {
        isBgmEnabled = true;
        playBgm();
        setTouchStop(false);
        if (textList) {
            textList->StartTextAnimation();
        }
        return;
    }
    StartTask(doFirstFlow());
}

// Each awaited step ends before the next begins, and a step whose data or part is missing is
// skipped. Touches stay stopped until the end. First come stories, movies and clear texts without
// the map's music, then the map itself, then stars, new stages and lines, the mascot's walk and
// last the announcements.
engine::Task StageMapScene::doFirstFlow() {
    const auto& response = dataPack->StageMapResponse;
    engine::Ref<StageMapScene> self(this);
    const auto playMapBgm = [self] {
        if (self) {
            self->playBgm();
        }
    };
    // The story of each newly cleared scene-card stage in list order, then the movie of each
    // newly cleared movie stage, then the map's opening on its first visit.
    std::vector<std::string> cutins;
    std::vector<std::pair<std::string, std::string>> movies;
    // Gives the loop an empty list to refer to; both sides of the choice are const lvalues, so the
    // list is not copied.
    const std::vector<StageData> noStages;
    for (const StageData& stage : response.stageDataList ? *response.stageDataList : noStages) {
        if (!stage.isNewClear || !stage.stageMaster) {
            continue;
        }
        if (StageMapUtility::IsSceneCardStage(stage.stageMaster->stageType)) {
            cutins.push_back(stage.stageMaster->stageId);
        } else if (StageMapUtility::IsMovieStage(stage.stageMaster->stageType)) {
            movies.emplace_back(stage.stageMaster->stagemapId, stage.stageMaster->stageId);
        }
    }
    for (const std::string& stageId : cutins) {
        co_await playCutin(stageId);
    }
    for (const auto& [stagemapId, stageId] : movies) {
        co_await playMovie(stagemapId, stageId);
    }
    if (response.isFirst) {
        co_await playCutin(StageMapUtility::OpeningStageId);
        co_await engine::WaitSeconds{0.5};
        co_await playMovie(response.stageMapId, StageMapUtility::OpeningStageId);
    }
    if (response.clearInfoData && response.clearInfoData->stageClearTextEffectList) {
        for (const auto& effect : *response.clearInfoData->stageClearTextEffectList) {
            co_await WaitUntilClosed([&](std::function<void()> close) {
                StageMapStageClearText::Play(response, effect, std::move(close), ClearEffectHost());
            });
        }
    }
    // The map's music only from here: the story texts before it play their own.
    isBgmEnabled = true;
    playBgm();
    if (stageList) {
        stageList->PlayInAnimation();
    }
    isStageListInAnimationFinish = true;
    if (lineList) {
        lineList->ShowOpenedLine();
    }
    if (frame) {
        co_await frame->PlayInAnimation();
    }
    if (layerFubo) {
        layerFubo->SetActive(true);
    }
    if (response.isFirst && response.stageMapInfo) {
        co_await WaitUntilClosed([&info = *response.stageMapInfo](std::function<void()> close) {
            StageMapInfoPopup::Open(info, std::move(close));
        });
    }
    if (stageList && !response.lastPlayStageId.empty() &&
        stageList->IsStarGetWaiting(response.lastPlayStageId)) {
        co_await stageList->PlayStarGetAnimation(response.lastPlayStageId);
    }
    if (response.clearInfoData && response.clearInfoData->starRewardList) {
        for (const auto& [starCount, items] :
             StageMapStarRewardPopup::GroupByStarCount(*response.clearInfoData->starRewardList)) {
            co_await WaitUntilClosed([&](std::function<void()> close) {
                StageMapStarRewardPopup::Open(response.stageMapNameMsgId, starCount, items,
                                              std::move(close));
            });
        }
    }
    if (stageList) {
        // The list asks for the scroll through this callback and can wait for it, since it returns
        // a task. The id comes by value, as the task may go on after the caller's string has gone.
        co_await stageList->PlayOpenAnimation([self](std::string stageId) -> engine::Task {
            if (self) {
                co_await self->scrollToStage(std::move(stageId));
            }
        });
    }
    if (lineList) {
        // Comes after the stages have opened, so a new line grows towards a stage that is already
        // there.
        co_await lineList->PlayNewOpenLine();
    }
    if (fubo && stageList && !response.currentStageId.empty()) {
        co_await fubo->WalkTo(response.currentStageId);
    }
    if (response.isNewClear) {
        co_await engine::WaitSeconds{0.5};
        // Played for other map types too; when the content has no ending movie,
        // StageMapMovieViewPopup::Play runs the close action at once and the flow goes on.
        co_await playMovie(response.stageMapId, StageMapUtility::EndingStageId);
    }
    if (response.clearInfoData && response.clearInfoData->stageMapClearRewardList &&
        !response.clearInfoData->stageMapClearRewardList->empty()) {
        co_await WaitUntilClosed([&](std::function<void()> close) {
            StageMapClearPopup::Open(response, std::move(close), playMapBgm);
        });
    }
    if (response.isHardModeNewOpen) {
        co_await AnnounceHardMode(response.stageMapNameMsgId);
    }
    // A new clear of a normal map asks to go home and brings the review popup along; on other maps
    // the review popup opens by itself, without a wait.
    if (response.isNewClear && response.stageMapType == StageMapType::normal) {
        co_await askToGoHome(response.isRequestWriteStoreReview);
    } else if (response.isNewClear && response.isRequestWriteStoreReview) {
        Common::StoreReviewPopup::StoreReviewPopup::Open();
    }
    if (textList) {
        textList->StartTextAnimation();
    }
    Common::Notice::NoticeManager::Instance()->SetState(Common::Notice::NoticeManager::State::Play);
    setTouchStop(false);
    isArrivalFinished = true;
}

engine::Task StageMapScene::askToGoHome(bool isStoreReview) {
    // Yes waits for the scene change; only a failed "areaMap/info" ends the wait, so that the
    // player stays on the map with touches back.
    auto waiting = std::make_shared<bool>(true);
    const std::string body = Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(
        "G_stage_move_areamap");
    Zavel::Common::Dialog::SystemDialog::CreateYesNoDialog(
        body.c_str(),
        [waiting] {
            Http::RequestOption option;
            option.ErrorCallback = [waiting] { *waiting = false; };
            AreaMap::ReturnToAreaMap(std::move(option));
        },
        [waiting] { *waiting = false; });
    // Above the question, which waits on beneath it; the flow does not wait for the review.
    if (isStoreReview) {
        Common::StoreReviewPopup::StoreReviewPopup::Open();
    }
    const bool* open = waiting.get();
    // The frame keeps `waiting` alive; the wait holds a plain pointer to it.
    co_await engine::WaitWhile{[open] { return *open; }};
}

// Without a scroll area or a position this finishes at once, and the opening animation goes on
// unscrolled.
engine::Task StageMapScene::scrollToStage(std::string stageId) {
    const auto at = stageList ? stageList->GetOnLayerPosition(stageId) : std::nullopt;
    if (scrollArea && at) {
        co_await scrollArea->GotoYTween(at->y);
    }
}

void StageMapScene::onStageTap(StageMapStage& stage) {
    // Also refuses a tap that reaches a stage while the stopper is up, so a second tap cannot send
    // another request.
    if (touchStopper && touchStopper->ActiveSelf()) {
        return;
    }
    const auto& master = *stage.Data().stageMaster;
    const bool isViewer = master.stageType == StageMaster::StageType::viewer;
    // Replay mode tells clears again, a viewer stage's by its own button too; the stages take
    // no play.
    if (IsReplayMode()) {
        if (isViewer) {
            onStageReplay(stage);
        }
        return;
    }
    if (isViewer) {
        askToReplayViewer(master.stageId);
        return;
    }
    engine::Ref<StageMapScene> self(this);
    // Copied, since the stage and its data may be gone when the answer comes.
    const std::string stageId = master.stageId;
    // Every way out has to lift this again: the error callback, an answer without setup data, or
    // stageInAnimation once the mascot has landed.
    setTouchStop(true);
    Http::RequestOption option;
    option.ErrorCallback = [self] {
        if (self) {
            self->setTouchStop(false);
        }
    };
    Http::HttpManager::SendRequest<Http::Protocol::StageInfoRequest,
                                   Http::Protocol::StageInfoResponse>(
        Http::Protocol::StageInfoRequest(master.stagemapId, stageId),
        [self, stageId](const Http::Protocol::StageInfoResponse& answer) {
            if (!self) {
                return;
            }
            if (!answer.puzzleSetupData) {
                self->setTouchStop(false);
                return;
            }
            self->StartTask(self->stageInAnimation(
                stageId, std::make_shared<StageMapPuzzleSetupData>(*answer.puzzleSetupData)));
        },
        std::move(option));
}

engine::Task StageMapScene::stageInAnimation(std::string stageId,
                                             std::shared_ptr<StageMapPuzzleSetupData> setup) {
    if (fubo) {
        co_await fubo->JumpTo(stageId);
    }
    // A scene-card stage ripples under the mascot's landing; touches wait for it.
    if (StageMapStage* stage = stageList ? stageList->Find(stageId) : nullptr) {
        co_await PlayTapRipple(stage->rippleMaterial);
    }
    // Lifted before the popup opens, so the map answers touches again even when the popup's
    // template is missing and the catch below takes over.
    setTouchStop(false);
    engine::Ref<StageMapFubo> mascot = fubo;
    try {
        // The mascot's clip plays on under the popup, until it closes.
        PuzzleSetup::PuzzleSetupPopup::Open(*setup, std::nullopt, nullptr, [mascot] {
            if (mascot) {
                mascot->StopFuboAnimation();
            }
        });
    } catch (const std::runtime_error& error) {
        ReportOnce(error.what());
    }
}

void StageMapScene::askToReplayViewer(const std::string& stageId) {
    engine::Ref<StageMapScene> self(this);
    Zavel::Common::Dialog::SystemDialog::CreateYesNoDialogFromMessageMasterId(
        "G_stageMap_movie_replay",
        [self, stageId] {
            if (self) {
                // Replay mode comes first, so the stages are switched over before the story
                // begins. If the mode cannot be entered, the story is played all the same.
                self->startReplayMode();
                self->StartTask(self->replayViewer(stageId));
            }
        },
        [] {});
}

// Chooses by stage type: a viewer stage plays story, movie and text, a scene-card stage its story,
// a movie stage its movie, and the others just their text effect. Outside replay mode the button
// does nothing.
void StageMapScene::onStageReplay(StageMapStage& stage) {
    if (!IsReplayMode() || !stage.Data().stageMaster) {
        return;
    }
    const auto& master = *stage.Data().stageMaster;
    if (master.stageType == StageMaster::StageType::viewer) {
        StartTask(replayViewer(master.stageId));
    } else if (StageMapUtility::IsSceneCardStage(master.stageType)) {
        StartTask(playCutin(master.stageId));
    } else if (master.stageType == StageMaster::StageType::movie) {
        StartTask(playMovie(master.stagemapId, master.stageId));
    } else {
        replayTextEffect(master.stageId);
    }
}

void StageMapScene::startReplayMode() {
    engine::Ref<StageMapScene> self(this);
    // Without the replay bar there would be no way back: the map stays in its normal mode.
    if (!frame || !frame->ChangeReplayMode([self] {
            if (self && self->stageList) {
                self->stageList->ChangeReplayEffectMode(false);
            }
        })) {
        return;
    }
    if (stageList) {
        // Switched on only after the frame has accepted the mode; the return action above switches
        // it off, so the two stay in step.
        stageList->ChangeReplayEffectMode(true);
    }
}

// The frame holds the mode and no copy is kept here, so a map without a frame is not in replay
// mode.
bool StageMapScene::IsReplayMode() const {
    return frame && frame->IsReplayMode();
}

// The id is a value parameter so that it lives in the task's frame: a caller such as onStageReplay
// starts the task and returns.
engine::Task StageMapScene::playCutin(std::string stageId) {
    co_await WaitUntilClosed([this, &stageId](std::function<void()> close) {
        StageMapStageClearCutinPopup::Play(dataPack->StageMapResponse, stageId, std::move(close),
                                           ClearEffectHost());
    });
}

engine::Task StageMapScene::playMovie(std::string stagemapId, std::string stageId) {
    co_await WaitUntilClosed([this, &stagemapId, &stageId](std::function<void()> close) {
        StageMapMovieViewPopup::Play(ClearEffectHost(), stagemapId, stageId, std::move(close));
    });
}

// Story and movie run one after the other; the text effect is only requested here and not waited
// for, so the task can end before it plays.
engine::Task StageMapScene::replayViewer(std::string stageId) {
    co_await playCutin(stageId);
    co_await playMovie(dataPack->StageMapResponse.stageMapId, stageId);
    replayTextEffect(stageId);
}

void StageMapScene::replayTextEffect(const std::string& stageId) {
    engine::Ref<StageMapScene> self(this);
    Http::HttpManager::SendRequest<Http::Protocol::StageMapTextEffectRequest,
                                   Http::Protocol::StageMapTextEffectResponse>(
        Http::Protocol::StageMapTextEffectRequest(dataPack->StageMapResponse.stageMapId, stageId),
        [self](const Http::Protocol::StageMapTextEffectResponse& answer) {
            // There is no close action, since nothing waits for the text; an answer without an
            // effect plays nothing.
            if (self && answer.stageClearTextEffect) {
                StageMapStageClearText::Play(self->dataPack->StageMapResponse,
                                             *answer.stageClearTextEffect, nullptr,
                                             self->ClearEffectHost());
            }
        });
}

StageMapClearEffectHost StageMapScene::ClearEffectHost() {
    engine::Ref<StageMapScene> self(this);
    // The functions are given by position: map music, view mode, grey background, normal
    // background. Each holds a Ref, so a popup that outlives the scene can still call them.
    return {[self] {
                if (self) {
                    self->playBgm();
                }
            },
            [self](bool isToViewMode) {
                if (self) {
                    self->changeClearPopupViewMode(isToViewMode);
                }
            },
            [self] {
                if (self && self->background) {
                    self->background->ToGrayscale();
                }
            },
            [self] {
                if (self && self->background) {
                    self->background->ToNormal();
                }
            }};
}

// Ignored until the stages have come in. A movie before that would otherwise end by showing every
// listed layer, the hidden mascot among them, ahead of its turn. The background and header layers
// are left alone in either direction.
void StageMapScene::changeClearPopupViewMode(bool isToViewMode) {
    if (!isStageListInAnimationFinish) {
        return;
    }
    for (const auto& layer :
         {layerScrollImage, layerTextList, layerLineList, layerStageList, layerFubo, layerFrame}) {
        if (layer) {
            layer->SetActive(!isToViewMode);
        }
    }
}

// A plain switch that does not count: the last call wins, so two overlapping stops are both lifted
// by the first release.
void StageMapScene::setTouchStop(bool stopped) {
    if (touchStopper) {
        touchStopper->SetActive(stopped);
    }
}

// Popups call this through their host when they end, also during the stories before the map shows;
// the flag keeps those calls silent until an arrival path sets it.
void StageMapScene::playBgm() {
    if (!isBgmEnabled) {
        return;
    }
    const std::string& bgm = dataPack->StageMapResponse.stagemapBgm;
    if (!bgm.empty()) {
        SoundManager::Instance()->PlayBgmByCueName(bgm);
    }
}

std::optional<engine::Vec2> StageMapScene::StageOnScreen(const std::string& stageId) const {
    const auto at = stageList ? stageList->GetOnLayerPosition(stageId) : std::nullopt;
    if (!at || !scrollArea) {
        return std::nullopt;
    }
    // The road moves only up and down, so x is kept: a stage at y 1200 with the scroll at -900 is
    // at 300. The result is empty for an unknown stage or before initializeScroll.
    return engine::Vec2{at->x, at->y + scrollArea->Position()};
}

}  // namespace Zavel::Scenes::StageMap
