/*
 * Builds the introduction scene and takes it through its loading steps. LoadResources keeps the
 * pack and waits for the background and the sounds, Initialize hands the background to the
 * controller, and OnTransitionOpened starts the stage. Each step relies on what the one before it
 * stored.
 */
#include "Scenes/Introduction/IntroductionScene.h"

#include <array>

#include "Common/Sounds/SoundManager.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/Notice/NoticeManager.h"
#include "Scenes/Introduction/IntroductionCueNames.h"
#include "Scenes/SceneBuildIndex.h"
#include "Scenes/SceneCamera.h"
#include "Scenes/SceneCanvas.h"
#include "engine/ui/graphic_raycaster.h"

namespace Zavel::Scenes::Introduction {

namespace {
using Zavel::Common::Sounds::SoundManager;
}  // namespace

void IntroductionScene::Register(engine::SceneLoader& scenes) {
    scenes.Register(static_cast<int>(SceneBuildIndex::Introduction), "Introduction", [] {
        engine::SceneObject* canvas = SceneCanvas::Create(
            "CanvasIntroduction", SceneCamera::Create({0.93f, 0.90f, 0.84f, 1}));
        canvas->AddComponent<engine::GraphicRaycaster>();
        auto* object = engine::SceneObject::Create("IntroductionScene");
        auto* scene = object->AddComponent<IntroductionScene>();
        // Set in the builder because LoadResources dereferences the canvas and Initialize the
        // controller.
        scene->canvas = canvas;
        scene->controller = object->AddComponent<IntroductionController>();
    });
}

engine::Task IntroductionScene::LoadResources(std::shared_ptr<SceneDataPack> pack) {
    // The cast gives null for a missing pack and for one of another type. Loading goes on
    // regardless; OnTransitionOpened handles the null.
    dataPack = std::dynamic_pointer_cast<IntroductionDataPack>(pack);
    // One checker gathers the background and the cue sheets, so the wait below covers both.
    // Without a SoundManager it covers the background alone.
    const auto checker = std::make_shared<Zavel::Common::Utility::LoadChecker>();
    IntroductionBackground::Create(*canvas, *checker,
                                   [this](IntroductionBackground* made) { background = made; });
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->LoadCueSheets(IntroductionInBuildCueNames, {}, checker);
    }
    co_await checker->AllLoadWait();
}

// The pack is not needed here, as LoadResources has already kept it.
void IntroductionScene::Initialize(std::shared_ptr<SceneDataPack>) {
    controller->Initialize(background.Get());
}

void IntroductionScene::OnTransitionOpened() {
    SceneBase::OnTransitionOpened();
    Scenes::Common::Notice::NoticeManager::Instance()->SetState(
        Scenes::Common::Notice::NoticeManager::State::Pause);
    if (!dataPack) {
        IntroductionController::backToTitle();
        return;
    }
    controller->StartIntroduction(dataPack->IntroductionData);
}

}  // namespace Zavel::Scenes::Introduction
