/*
 * Registers a recipe that builds the popup canvas object under a given parent and returns it.
 */
#include "Common/Popup/PopupTemplates.h"

#include "Common/Popup/Implement/PopupManager.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic_raycaster.h"

namespace Zavel::Common::Popup {

void RegisterPopupTemplates(engine::TemplateRegistry& templates) {
    // The builder captures nothing, so it can run long after this function has returned.
    templates.Register(std::string(PopupManagerTemplatePath), [](engine::SceneObject& parent) {
        auto* root = engine::SceneObject::Create("PopupManager", &parent);
        auto* canvas = root->AddComponent<engine::Canvas>();
        canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
        canvas->SetSortingLayerName("Popup");
        root->AddComponent<engine::CanvasScaler>()->SetReferenceResolution({640, 1136});
        root->AddComponent<engine::GraphicRaycaster>();
        // Added last, so the canvas, scaler and raycaster are already on the object the manager
        // joins.
        root->AddComponent<Implement::PopupManager>();
        return root;
    });
}

}  // namespace Zavel::Common::Popup
