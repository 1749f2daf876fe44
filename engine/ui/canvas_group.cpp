#include "engine/ui/canvas_group.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/scene_object.h"

namespace engine {
namespace {
// Calls `visit` for every active group from `object` upwards, stopping after a group that
// ignores its parents or when `visit` returns false.
template <class Visit>
void ForEachGroup(const SceneObject& object, Visit&& visit) {
    // Asked by every selectable each frame: the groups are visited in place, not copied, and
    // found by their exact type (the class is final): casting every component of every
    // ancestor took about half of a still frame of the gem shop.
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        const bool goOn = o->VisitComponents<Component>([&](const Component& c) {
            if (typeid(c) != typeid(CanvasGroup)) {
                return true;
            }
            const auto& g = static_cast<const CanvasGroup&>(c);
            return !g.IsActiveAndEnabled() || (visit(g) && !g.IgnoreParentGroups());
        });
        if (!goOn) {
            return;
        }
    }
}
}  // namespace

void CanvasGroup::SetAlpha(float value) {
    alpha = std::clamp(value, 0.0f, 1.0f);
}

float CanvasGroup::AlphaOf(const SceneObject& object) {
    float a = 1;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        a *= g.alpha;
        return true;
    });
    return a;
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.interactable; });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const SceneObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.blocksRaycasts; });
    return allowed;
}

}  // namespace engine
