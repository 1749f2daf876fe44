#pragma once

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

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

// The same under an image that holds the icon's place, the icon scaled on each axis to the
// holder's size.
inline void FitIconToHolder(const engine::Ref<engine::Image>& holder, engine::SceneObject* icon) {
    PlaceIcon(holder ? engine::Ref<engine::SceneObject>(&holder->Owner()) : nullptr, icon);
    if (!icon || !holder || icon->IsDestroyRequested()) {
        return;
    }
    const engine::Vec2 holderSize = engine::RectTransform::Of(holder->Owner()).SizeDelta();
    const engine::Vec2 iconSize = engine::RectTransform::Of(*icon).SizeDelta();
    if (iconSize.x > 0 && iconSize.y > 0) {
        icon->GetTransform().SetLocalScale(
            {holderSize.x / iconSize.x, holderSize.y / iconSize.y, 1});
    }
}

}  // namespace Zavel::Scenes::Common::Icon
