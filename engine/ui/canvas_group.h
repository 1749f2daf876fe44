#pragma once

#include "engine/core/component.h"

namespace engine {

class SceneObject;

// Fades and locks a whole subtree: its alpha multiplies into every graphic below it, and it
// can make the controls below it non-interactable or let touches pass through them. Groups
// nest by multiplying, up to a group that ignores the groups above it. A disabled group
// has no effect. Final: the groups above an object are found by their exact type.
class CanvasGroup final : public Component {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value);
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }
    bool IgnoreParentGroups() const { return ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups = value; }

    // The combined effect of the groups on `object` and above it.
    static float AlphaOf(const SceneObject& object);
    static bool AllowsInteraction(const SceneObject& object);
    static bool AllowsRaycasts(const SceneObject& object);

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

}  // namespace engine
