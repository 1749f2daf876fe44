#pragma once

#include <cstdint>
#include <string>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"

namespace Zavel::Scenes::Common::MainCamera {

// Fits a scene's main camera to the screen around the 640 x 1136 portrait
// design: a wider screen gets a centred band of the design's shape with a
// background camera filling the bars; a taller one sees more height.
class ScreenFitCamera : public engine::Component {
public:
    // Height over width of the design screen.
    static constexpr float DesignAspect = 1.775f;

    // Set per scene, as its template gives them.
    engine::Color backgroundColor = engine::Color::Black();
    // Resource path of the canvas drawn by the background camera; empty for none.
    std::string backgroundCanvasTemplate;
    engine::Ref<engine::Camera> mainCamera;
    std::uint32_t backgroundCameraLayer = 0;

    bool IsEnableBackgroundCamera() const { return isEnableBackgroundCamera; }

    // Made at most once for the process run and kept across scene changes.
    static engine::SceneObject* BackgroundCamera() { return backgroundCamera.Get(); }
    static engine::SceneObject* BackgroundCanvas() { return backgroundCanvas.Get(); }

protected:
    void OnStart() override;

private:
    void Fit();
    void CreateBackgroundCamera();
    void CreateBackgroundCanvas();

    bool isEnableBackgroundCamera = false;

    static inline engine::Ref<engine::SceneObject> backgroundCamera;
    static inline engine::Ref<engine::SceneObject> backgroundCanvas;
};

}  // namespace Zavel::Scenes::Common::MainCamera
