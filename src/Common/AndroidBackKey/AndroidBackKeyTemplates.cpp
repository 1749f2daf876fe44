/*
 * Builds the back-key overlay from code when its template is instantiated: a canvas, a dark plate
 * with a mark on it, and the manager that shows and hides that plate.
 */
#include "Common/AndroidBackKey/AndroidBackKeyTemplates.h"

#include <string>

#include "Common/AndroidBackKey/AndroidBackKeyManager.h"
#include "Common/Scene/OverlayCanvas.h"

namespace Zavel::Common::AndroidBackKey {

namespace {
using Scene::OverlayCanvas;

constexpr engine::Color kPlateColour{0, 0, 0, 0.7f};
}  // namespace

void RegisterAndroidBackKeyTemplates(engine::TemplateRegistry& templates) {
    templates.Register(
        std::string(AndroidBackKeyManagerTemplatePath), [](engine::SceneObject& parent) {
            engine::SceneObject* root = OverlayCanvas::Create(
                "AndroidBackKeyManager", &parent, OverlayCanvas::SortOrder::AndroidBackKey, false);
            engine::Image* plate =
                OverlayCanvas::Box("InvalidImage", root, {0, -380}, {120, 120}, kPlateColour);
            // The plate is only a notice, so touches on it must reach what lies beneath.
            plate->SetRaycastTarget(false);
            // A crossed-out mark: the key does nothing here.
            OverlayCanvas::Label("Mark", &plate->Owner(), {0, 0}, {120, 120}, 80,
                                 engine::Color::White())
                ->SetText("×");
            // The manager sits on the root, not on the plate, because it hides the plate by
            // deactivating the plate's own object.
            root->AddComponent<AndroidBackKeyManager>()->SetInvalidImage(plate);
            return root;
        });
}

}  // namespace Zavel::Common::AndroidBackKey
