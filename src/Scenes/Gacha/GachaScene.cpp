/*
 * Builds the Gacha scene's objects and carries the scene through loading, opening and destruction.
 * Register gives the loader a builder that creates the canvas, the controller and its two
 * machines. LoadResources then starts the loads of the main view, the header and the sounds on one
 * LoadChecker and waits for them together. Opening starts the music and pauses notices;
 * destruction releases the sprite cache.
 */
#include "Scenes/Gacha/GachaScene.h"

#include <array>
#include <stdexcept>

#include "Common/Extensions/RectTransformExtensions.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/Header/Header.h"
#include "Scenes/Common/Notice/NoticeManager.h"
#include "Scenes/Gacha/GachaController.h"
#include "Scenes/Gacha/GachaSceneDataPack.h"
#include "Scenes/Gacha/Machine/CharaGachaMachine.h"
#include "Scenes/Gacha/Machine/SceneGachaMachine.h"
#include "Scenes/Gacha/SpriteCache/GachaSpriteManager.h"
#include "Scenes/SceneBuildIndex.h"
#include "Scenes/SceneCamera.h"
#include "Scenes/SceneCanvas.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic_raycaster.h"

namespace Zavel::Scenes::Gacha {

namespace {
using Zavel::Common::Extensions::CreateStretchedChild;
using Zavel::Common::Sounds::InBuildSoundCueName;
using Zavel::Common::Sounds::SoundCueName;
using Zavel::Common::Sounds::SoundManager;

// The machine's root (faded before a draw, holding the result) and the performance's parent,
// which stays shown while the root and the main view are hidden.
template <class M>
engine::Ref<Machine::GachaMachine> addMachine(engine::SceneObject& host,
                                              engine::SceneObject& canvas,
                                              engine::Ref<engine::SceneObject> mainParent) {
    Machine::GachaMachine* machine = host.AddComponent<M>();
    machine->mainParent = mainParent;
    machine->machineParent = CreateStretchedChild("MachineParent", canvas);
    // The group lets the root be faded as a whole, together with the result parent created under
    // it. performanceParent hangs from the canvas instead, so that fade does not reach it.
    machine->machineParent->AddComponent<engine::CanvasGroup>();
    machine->resultParent = CreateStretchedChild("ResultParent", *machine->machineParent);
    machine->performanceParent = CreateStretchedChild("PerformanceParent", canvas);
    return machine;
}
}  // namespace

void GachaScene::Register(engine::SceneLoader& scenes) {
    scenes.Register(static_cast<int>(SceneBuildIndex::Gacha), "Gacha", [] {
        engine::SceneObject* canvas =
            SceneCanvas::Create("CanvasGacha", SceneCamera::Create({0.93f, 0.90f, 0.84f, 1}));
        // The main view, the performances, the results and the header take taps.
        canvas->AddComponent<engine::GraphicRaycaster>();
        engine::SceneObject* sceneObject = engine::SceneObject::Create("GachaScene");
        auto* scene = sceneObject->AddComponent<GachaScene>();
        auto* controller = sceneObject->AddComponent<GachaController>();
        // Created before the machines, because each of them is handed this same parent.
        controller->mainParent = CreateStretchedChild("MainParent", *canvas);
        controller->gachaMachines = {
            addMachine<Machine::CharaGachaMachine>(*sceneObject, *canvas, controller->mainParent),
            addMachine<Machine::SceneGachaMachine>(*sceneObject, *canvas, controller->mainParent)};
        scene->headerParent = canvas;
        scene->gachaController = controller;
    });
}

engine::Task GachaScene::LoadResources(std::shared_ptr<SceneDataPack> dataPack) {
    // A null pack and a pack of another kind both come out null here and are refused.
    auto pack = std::dynamic_pointer_cast<GachaSceneDataPack>(dataPack);
    if (!pack) {
        throw std::logic_error("the Gacha scene takes a GachaSceneDataPack");
    }
    // Lives in the coroutine until the wait ends, which keeps the raw pointers handed out below
    // valid while the loads are under way.
    const auto checker = std::make_shared<Zavel::Common::Utility::LoadChecker>();
    if (gachaController) {
        gachaController->Initialize(pack, checker.get());
    }
    if (headerParent) {
        Common::Header::Header::Create(checker.get(), *headerParent);
    }
    static constexpr std::array inBuildCues{
        InBuildSoundCueName::zvl_se_common_gaugeup, InBuildSoundCueName::zvl_se_common_tap_001,
        InBuildSoundCueName::zvl_se_common_tap_003, InBuildSoundCueName::zvl_se_common_tap_back};
    static constexpr std::array cues{SoundCueName::zvl_bgm_menu, SoundCueName::zvl_se_menu_lv_up};
    SoundManager::Instance()->LoadCueSheets(inBuildCues, cues, checker);
    // The wait has to come last: a load started after it would not hold up the opening.
    co_await checker->AllLoadWait();
}

void GachaScene::PrepareTransitionOpen() {
    SceneBase::PrepareTransitionOpen();
    // The cue of this music is among those LoadResources loads, so that has to finish first.
    SoundManager::Instance()->PlayBgm(SoundCueName::zvl_bgm_menu);
}

void GachaScene::OnTransitionOpened() {
    SceneBase::OnTransitionOpened();
    // No server notice slides in over the draws.
    Common::Notice::NoticeManager::Instance()->SetState(
        Common::Notice::NoticeManager::State::Pause);
}

void GachaScene::OnDestroy() {
    SceneBase::OnDestroy();
    // The cache is reached statically and not owned by this object, so it is released here by hand
    // when the scene goes.
    SpriteCache::GachaSpriteManager::Destroy();
}

}  // namespace Zavel::Scenes::Gacha
