/*
 * Runs the stored callback when a drag ends with the vertical normalized position below 0; exactly
 * 0, resting at the bottom, does not count.
 */
#include "Common/UIComponents/UIScrollChecker/UIScrollChecker.h"

#include "engine/core/scene_object.h"

namespace Zavel::Common::UIComponents {

void UIScrollChecker::OnCreate() {
    scrollRect = Owner().GetComponent<engine::ScrollRect>();
}

void UIScrollChecker::OnEndDrag(engine::PointerEvent& /*event*/) {
    engine::ScrollRect* scroll = scrollRect.Get();
    if (actionScrollEndPosition && scroll && scroll->VerticalNormalizedPosition() < 0) {
        actionScrollEndPosition();
    }
}

}  // namespace Zavel::Common::UIComponents
