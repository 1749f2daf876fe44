/*
 * Answers size queries by scanning an object's components for layout inputs and letting the
 * highest priority win. The three public functions pass the getter that fits the axis, and the
 * preferred size is also raised to the minimum.
 */
#include "engine/ui/layout_utility.h"

#include <algorithm>
#include <climits>

#include "engine/core/scene_object.h"
#include "engine/ui/component_cast.h"
#include "engine/ui/layout_input.h"

namespace engine {
namespace {
using Getter = float (LayoutInput::*)() const;

float Property(const RectTransform& rect, Getter getter) {
    float best = 0;
    int bestPriority = INT_MIN;
    const SceneObject& owner = rect.Owner();
    for (std::size_t i = 0; i < owner.ComponentCount(); ++i) {
        Component* c = owner.ComponentAt(i);
        auto* input = ComponentAs<LayoutInput>(c);
        if (!input || !c->IsActiveAndEnabled()) {
            continue;
        }
        int priority = input->LayoutPriority();
        float value = (input->*getter)();
        // A negative value is skipped before its priority counts, so a high-priority input without
        // an opinion doesn't hide a lower one.
        if (value < 0 || priority < bestPriority) {
            continue;
        }
        // At equal priority the larger wins: 30 and 50 give 50, but 20 at priority 1 replaces 50
        // at priority 0.
        best = priority > bestPriority ? value : std::max(best, value);
        bestPriority = priority;
    }
    return best;
}
}  // namespace

float LayoutMinSize(const RectTransform& rect, Axis axis) {
    return Property(rect,
                    axis == Axis::Horizontal ? &LayoutInput::MinWidth : &LayoutInput::MinHeight);
}

float LayoutPreferredSize(const RectTransform& rect, Axis axis) {
    float preferred = Property(rect, axis == Axis::Horizontal ? &LayoutInput::PreferredWidth
                                                              : &LayoutInput::PreferredHeight);
    // Minimum 40 and preferred 25 give 40.
    return std::max(LayoutMinSize(rect, axis), preferred);
}

float LayoutFlexibleSize(const RectTransform& rect, Axis axis) {
    return Property(rect, axis == Axis::Horizontal ? &LayoutInput::FlexibleWidth
                                                   : &LayoutInput::FlexibleHeight);
}

}  // namespace engine
