#pragma once

#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace Zavel::Common::Utility {

// For the optional parts of a template, which may leave any of them out.
inline void SetActiveIfPresent(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

}  // namespace Zavel::Common::Utility
