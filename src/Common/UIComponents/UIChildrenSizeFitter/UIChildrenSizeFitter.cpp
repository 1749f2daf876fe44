/*
 * Measures the children's rectangles at most once between two updates and writes the size to the
 * owner. The first layout request rebuilds the layout, then measures both axes in one pass; later
 * requests return until OnUpdate clears the flag.
 */
#include "Common/UIComponents/UIChildrenSizeFitter/UIChildrenSizeFitter.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/ui/layout_rebuild.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Common::UIComponents {

void UIChildrenSizeFitter::calculateOnce() {
    if (isProcessing) {
        return;
    }
    isProcessing = true;
    engine::RebuildLayoutNow(engine::RectTransform::Of(Owner()));
    calculate();
}

void UIChildrenSizeFitter::calculate() {
    // Bounds that start at 0 give children spanning 10 to 50 a width of 50.
    minX = minY = maxX = maxY = 0;
    const engine::SceneObject& owner = Owner();
    for (std::size_t i = 0; i < owner.ChildCount(); ++i) {
        // A child that is no UI rectangle has no extent to count.
        const auto* child = owner.Child(i)->GetComponent<engine::RectTransform>();
        if (!child) {
            continue;
        }
        const engine::Rect r = child->GetRect();
        minX = std::min(minX, r.x);
        minY = std::min(minY, r.y);
        maxX = std::max(maxX, r.XMax());
        maxY = std::max(maxY, r.YMax());
    }
    engine::RectTransform::Of(Owner()).SetSizeDelta({maxX - minX, maxY - minY});
}

}  // namespace Zavel::Common::UIComponents
