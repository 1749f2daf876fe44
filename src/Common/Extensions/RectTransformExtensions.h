#pragma once

#include <string>

#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Common::Extensions {

inline void SetAnchoredPosition(engine::RectTransform& rect, engine::Vec2 position) {
    rect.SetAnchoredPosition(position);
}
inline void SetSizeDelta(engine::RectTransform& rect, float x, float y) {
    rect.SetSizeDelta({x, y});
}
inline void SetSizeDeltaX(engine::RectTransform& rect, float x) {
    rect.SetSizeDelta({x, rect.SizeDelta().y});
}
// Changes the pivot and moves the rectangle back, so it stays where it is on screen.
inline void SetPivot(engine::RectTransform& rect, engine::Vec2 pivot) {
    rect.SetPivotInPlace(pivot);
}

// A new child of `parent` whose rectangle fills the parent's, whatever its size.
inline engine::SceneObject* CreateStretchedChild(std::string name, engine::SceneObject& parent) {
    auto* object = engine::SceneObject::Create(std::move(name), &parent);
    auto& rect = engine::RectTransform::Of(*object);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    return object;
}

}  // namespace Zavel::Common::Extensions
