#include "Scenes/Title/TitleScene.h"

#include "Common/Scene/OverlayCanvas.h"
#include "Scenes/SceneBuildIndex.h"
#include "Scenes/SceneCamera.h"
#include "Scenes/SceneCanvas.h"
#include "Scenes/Title/TitleSceneController.h"

namespace Zavel::Scenes::Title {

namespace {
using Zavel::Common::Scene::OverlayCanvas;
}  // namespace

void TitleScene::Register(engine::SceneLoader& scenes) {
    scenes.Register(static_cast<int>(SceneBuildIndex::Title), "Title", [] {
        SceneCamera::Create({0.93f, 0.90f, 0.84f, 1});
        engine::SceneObject::Create("TitleScene")->AddComponent<TitleScene>();
    });
}

void TitleScene::Initialize(std::shared_ptr<SceneDataPack>) {
    // The title's own art until the in-build canvas template loads: the name and the version.
    engine::SceneObject* canvas = SceneCanvas::Create("CanvasTitle", engine::Camera::Main());
    canvas->SetActive(false);
    OverlayCanvas::Label("Name", canvas, {0, 120}, {600, 120}, 64, {0.2f, 0.15f, 0.3f, 1})
        ->SetText("Zavel");
    auto* controller = canvas->AddComponent<TitleSceneController>();
    controller->appVersionText = OverlayCanvas::Label("AppVersionText", canvas, {0, -480},
                                                      {600, 40}, 24, {0.25f, 0.2f, 0.3f, 1});
    canvas->SetActive(true);
}

}  // namespace Zavel::Scenes::Title
