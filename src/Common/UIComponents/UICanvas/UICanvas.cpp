/*
 * Looks for a canvas on its own scene object once, at start, and does nothing when there is none.
 */
#include "Common/UIComponents/UICanvas/UICanvas.h"

#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace Zavel::Common::UIComponents {

void UICanvas::OnStart() {
    if (auto* canvas = Owner().GetComponent<engine::Canvas>()) {
        canvas->SetWorldCamera(engine::Camera::Main());
    }
}

}  // namespace Zavel::Common::UIComponents
