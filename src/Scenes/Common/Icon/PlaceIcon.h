#pragma once

#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Common::Icon {

// Puts an arrived icon under its place, keeping its local placement; an icon whose place has
// gone meanwhile (its dialog closed) is destroyed, and a null icon leaves the place empty.
inline void PlaceIcon(const engine::Ref<engine::SceneObject>& place, engine::SceneObject* icon) {
    if (!icon) {
        return;
    }
    if (!place || place->IsDestroyRequested()) {
        engine::SceneObject::Destroy(icon);
        return;
    }
    icon->SetParent(place.Get(), false);
}

}  // namespace Zavel::Scenes::Common::Icon
