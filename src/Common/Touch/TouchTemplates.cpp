#include "Common/Touch/TouchTemplates.h"

#include "Common/Touch/TouchStopper.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Common::Touch {

void RegisterTouchTemplates(engine::TemplateRegistry& templates) {
    templates.Register(std::string(TouchStopperTemplatePath), [](engine::SceneObject& parent) {
        auto* root = engine::SceneObject::Create("TouchStopper", &parent);
        auto* canvas = root->AddComponent<engine::Canvas>();
        canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
        canvas->SetSortingLayerName("TouchStopper");
        root->AddComponent<engine::GraphicRaycaster>();
        auto* catcher = engine::SceneObject::Create("Catcher", root);
        auto& rect = engine::RectTransform::Of(*catcher);
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        catcher->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0});
        root->AddComponent<TouchStopper>();
        return root;
    });
}

}  // namespace Zavel::Common::Touch
