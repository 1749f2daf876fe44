#pragma once

#include "engine/core/scene_object.h"

namespace Zavel::Common::Extensions {

// Takes every child out of the tree at once and destroys it: a list rebuilt in the same frame
// counts only its new children.
inline void DestroyChildren(engine::SceneObject& parent) {
    while (parent.ChildCount() > 0) {
        engine::SceneObject* child = parent.Child(parent.ChildCount() - 1);
        child->SetParent(nullptr, false);
        engine::SceneObject::Destroy(child);
    }
}

}  // namespace Zavel::Common::Extensions
