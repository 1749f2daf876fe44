/*
 * Builds an otherwise empty canvas object that draws through the given camera, and returns its
 * root for the caller to fill.
 */
#include "Scenes/SceneCanvas.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes {

engine::SceneObject* SceneCanvas::Create(std::string name, engine::Camera* camera) {
    engine::SceneObject* root = engine::SceneObject::Create(std::move(name));
    engine::RectTransform::Of(*root);
    auto* canvas = root->AddComponent<engine::Canvas>();
    // This mode draws through the camera set next, so the two calls belong together.
    canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetSortingLayerName("Default");
    root->AddComponent<engine::CanvasScaler>();
    return root;
}

}  // namespace Zavel::Scenes
