/*
 * Sets up the result scene and hands control to its steps. LoadResources starts the sound loads,
 * creates the view and state controllers and waits on one checker shared by sounds and templates.
 * When the transition has opened, the first call to NextState from here sets the animations going.
 * If the view could not be built, the player gets a dialog that leads straight to the last step
 * instead.
 */
#include "Scenes/StageCharaPuzzleResult/StageCharaPuzzleResultScene.h"

#include <array>
#include <stdexcept>

#include "Common/Dialog/SystemDialog.h"
#include "Common/Error/ServerLog.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/SceneBuildIndex.h"
#include "Scenes/SceneCamera.h"
#include "Scenes/SceneCanvas.h"
#include "Scenes/StageCharaPuzzleResult/PuzzleResultStateController.h"
#include "Scenes/StageCharaPuzzleResult/PuzzleResultStates.h"
#include "Scenes/StageCharaPuzzleResult/PuzzleResultViewController.h"
#include "engine/ui/graphic_raycaster.h"

namespace Zavel::Scenes::StageCharaPuzzleResult {

namespace {
using Zavel::Common::Sounds::InBuildSoundCueName;
using Zavel::Common::Sounds::SoundCueName;
using Zavel::Common::Sounds::SoundManager;
}  // namespace

// The builder runs when the loader opens the scene: it makes the canvas with its camera first,
// then the object that carries the scene component.
void StageCharaPuzzleResultScene::Register(engine::SceneLoader& scenes) {
    scenes.Register(
        static_cast<int>(SceneBuildIndex::StageCharaPuzzleResult), "StageCharaPuzzleResult", [] {
            engine::SceneObject* canvas = SceneCanvas::Create(
                "CanvasStageCharaPuzzleResult", SceneCamera::Create({0.95f, 0.88f, 0.9f, 1}));
            canvas->AddComponent<engine::GraphicRaycaster>();
            engine::SceneObject::Create("StageCharaPuzzleResultScene")
                ->AddComponent<StageCharaPuzzleResultScene>();
        });
}

PuzzleResultStateController* StageCharaPuzzleResultScene::StateController() const {
    return stateController.Get();
}

PuzzleResultViewController* StageCharaPuzzleResultScene::ViewController() const {
    return viewController.Get();
}

engine::Task StageCharaPuzzleResultScene::LoadResources(std::shared_ptr<SceneDataPack> pack) {
    // Kept in this coroutine's frame until the wait below is over, so the raw pointers that the
    // view controller gives to its loads stay valid that long.
    const auto checker = std::make_shared<Zavel::Common::Utility::LoadChecker>();
    // The music, and the sounds of the shared result widgets (count, gauges, chest, level up).
    static constexpr std::array inBuild{InBuildSoundCueName::zvl_se_common_gaugeup,
                                        InBuildSoundCueName::zvl_se_introduction_resultcount};
    static constexpr std::array downloaded{SoundCueName::zvl_bgm_menu_result_positive,
                                           SoundCueName::zvl_se_menu_lv_up,
                                           SoundCueName::zvl_se_menu_gameresult_chestopen,
                                           SoundCueName::zvl_se_menu_gameresult_closenessmax};
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->LoadCueSheets(inBuild, downloaded, checker);
    }
    sceneDataPack = std::dynamic_pointer_cast<StageCharaPuzzleResultSceneDataPack>(pack);
    // The cast gives null for a null pack as well as for one of another type, so both throw.
    if (!sceneDataPack) {
        throw std::invalid_argument(
            "StageCharaPuzzleResultScene needs a StageCharaPuzzleResultSceneDataPack");
    }
    viewController = engine::SceneObject::Create("PuzzleResultViewController")
                         ->AddComponent<PuzzleResultViewController>();
    // Comes before the state controller's Init, which enters the first step: CreateSceneUI takes
    // its checker from here, and the popups read the answer from this pack.
    viewController->Init(sceneDataPack, checker);
    stateController = engine::SceneObject::Create("PuzzleResultStateController")
                          ->AddComponent<PuzzleResultStateController>();
    stateController->Init(viewController.Get(), sceneDataPack);
    // Resumes once the loads on the checker are done, so the screen does not open on half-loaded
    // parts.
    co_await checker->AllLoadWait();
}

void StageCharaPuzzleResultScene::playBgm() {
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlayBgm(SoundCueName::zvl_bgm_menu_result_positive);
    }
}

void StageCharaPuzzleResultScene::OnTransitionOpened() {
    // The view is set only by a template load that succeeded, so an empty one here means that the
    // result cannot be shown.
    if (viewController && !viewController->PuzzleResult()) {
        // Without its view the result has no buttons: the player is told and sent to the
        // board, where the server has settled the play already.
        using Zavel::Common::Error::ServerLog;
        ServerLog::SendError(ServerLog::Request::Tag::NotHandleException,
                             "キャラステージのリザルト画面を読み込めません",
                             ServerLog::ExcludeType::TagAndMessageEqual);
        // The dialog's handler holds the pack itself, so it can request the board without this
        // scene object.
        const auto pack = sceneDataPack;
        Zavel::Common::Dialog::SystemDialog::CreateOkDialogFromMessageMasterId(
            "G_puzzleResult_loadError", [pack] { State::StateEndScene(pack).StartState(); });
        return;
    }
    // Ends the step that built the screen, which lets go of the view controller's checker, and
    // starts the panel animation.
    if (stateController) {
        stateController->NextState();
    }
}

}  // namespace Zavel::Scenes::StageCharaPuzzleResult
