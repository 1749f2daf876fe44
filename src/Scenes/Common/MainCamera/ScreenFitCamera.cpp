/*
 * Adjusts the main camera once at start by comparing the screen's height over width with the
 * design's. Only the wider case turns on the background camera, and the canvas is made after it
 * because it draws through it. Both objects are static and outlive the scene, so later scenes
 * reuse them with the first creator's settings.
 */
#include "Scenes/Common/MainCamera/ScreenFitCamera.h"

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"

namespace Zavel::Scenes::Common::MainCamera {

void ScreenFitCamera::OnStart() {
    Fit();
    if (!isEnableBackgroundCamera) {
        return;
    }
    if (!backgroundCamera) {
        CreateBackgroundCamera();
    }
    if (!backgroundCanvasTemplate.empty() && !backgroundCanvas) {
        CreateBackgroundCanvas();
    }
}

void ScreenFitCamera::Fit() {
    engine::Camera* camera = mainCamera.Get();
    if (!camera || engine::Screen::Width() <= 0) {
        return;
    }
    const float r =
        static_cast<float>(engine::Screen::Height()) / static_cast<float>(engine::Screen::Width());
    // 1536 x 2048 gives r = 1.333 and w = 0.751: a band 0.751 wide starting at x = 0.124. 1080 x
    // 2160 gives r = 2 and w = 1.127, so the orthographic size grows by that factor and the
    // visible width stays the design's.
    const float w = r / DesignAspect;
    if (r < DesignAspect) {
        camera->SetViewportRect({(1 - w) / 2, 0, w, 1});
        isEnableBackgroundCamera = true;
    } else {
        // Multiplies the current size, so a second run on the same camera would enlarge it again.
        camera->SetOrthographicSize(camera->OrthographicSize() * w);
    }
}

void ScreenFitCamera::CreateBackgroundCamera() {
    // Behind every scene camera; it only clears the bars beside the design band.
    engine::SceneObject* object = engine::SceneObject::Create("BackgroundCamera");
    auto* camera = object->AddComponent<engine::Camera>();
    camera->SetDepth(-2);
    camera->SetCullingMask(backgroundCameraLayer);
    camera->SetClearColor(backgroundColor);
    object->KeepAcrossScenes();
    backgroundCamera = object;
}

void ScreenFitCamera::CreateBackgroundCanvas() {
    engine::SceneObject* object =
        engine::Runtime::Current().Templates().Instantiate(backgroundCanvasTemplate);
    if (auto* canvas = object->GetComponent<engine::Canvas>()) {
        canvas->SetWorldCamera(backgroundCamera.Get()->GetComponent<engine::Camera>());
    }
    object->KeepAcrossScenes();
    backgroundCanvas = object;
}

}  // namespace Zavel::Scenes::Common::MainCamera
