#pragma once

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/ui/graphic.h"

namespace Zavel::Scenes::Common::Dialog {

// Puts an arrived icon under its place, keeping its local placement; an icon whose dialog
// has closed meanwhile is destroyed, and a null icon leaves the place empty.
inline void PlaceIcon(const engine::Ref<engine::Graphic>& place, engine::SceneObject* icon) {
    if (!icon) {
        return;
    }
    if (!place || place->Owner().IsDestroyRequested()) {
        engine::SceneObject::Destroy(icon);
        return;
    }
    icon->SetParent(&place->Owner(), false);
}

}  // namespace Zavel::Scenes::Common::Dialog
