/*
 * Copies the chosen sort order to the canvas on the same object at creation; without a canvas
 * nothing happens.
 */
#include "Common/UIComponents/UIOverlayCanvas/UIOverlayCanvas.h"

#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"

namespace Zavel::Common::UIComponents {

void UIOverlayCanvas::OnCreate() {
    if (auto* canvas = Owner().GetComponent<engine::Canvas>()) {
        canvas->SetSortingOrder(static_cast<int>(sortOrder));
    }
}

}  // namespace Zavel::Common::UIComponents
