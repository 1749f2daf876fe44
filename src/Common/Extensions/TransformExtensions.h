/*
 * Shorthands for changing a transform's position, scale or angles, whole or one axis at a time.
 * The single-axis setters read the current vector, replace one component and write the whole
 * vector back through the transform's own setter.
 */
#pragma once

#include "engine/core/transform.h"

namespace Zavel::Common::Extensions {

inline void SetPosition(engine::Transform& t, engine::Vec3 position) {
    t.SetPosition(position);
}
inline void SetLocalPosition(engine::Transform& t, engine::Vec3 position) {
    t.SetLocalPosition(position);
}
inline void SetLocalPosition(engine::Transform& t, float x, float y, float z) {
    t.SetLocalPosition({x, y, z});
}
inline void SetLocalPositionX(engine::Transform& t, float x) {
    engine::Vec3 p = t.LocalPosition();
    t.SetLocalPosition({x, p.y, p.z});
}
inline void SetLocalPositionY(engine::Transform& t, float y) {
    engine::Vec3 p = t.LocalPosition();
    t.SetLocalPosition({p.x, y, p.z});
}
// Relative to the current local position, so repeated calls add up: from y = 5, adding 2 twice
// gives 9.
inline void AddLocalPosition(engine::Transform& t, float x, float y, float z) {
    t.SetLocalPosition(t.LocalPosition() + engine::Vec3{x, y, z});
}
inline void AddLocalPositionY(engine::Transform& t, float y) {
    AddLocalPosition(t, 0, y, 0);
}
// Sets all three axes alike, so an earlier SetLocalScaleX or SetLocalScaleY is overwritten.
inline void SetLocalScale(engine::Transform& t, float scale) {
    t.SetLocalScale({scale, scale, scale});
}
inline void SetLocalScaleX(engine::Transform& t, float x) {
    engine::Vec3 s = t.LocalScale();
    t.SetLocalScale({x, s.y, s.z});
}
inline void SetLocalScaleY(engine::Transform& t, float y) {
    engine::Vec3 s = t.LocalScale();
    t.SetLocalScale({s.x, y, s.z});
}
inline void SetLocalEulerAngles(engine::Transform& t, float x, float y, float z) {
    t.SetLocalEulerAngles({x, y, z});
}
// x and y are written back just as LocalEulerAngles reports them.
inline void SetLocalEulerAnglesZ(engine::Transform& t, float z) {
    engine::Vec3 e = t.LocalEulerAngles();
    t.SetLocalEulerAngles({e.x, e.y, z});
}

}  // namespace Zavel::Common::Extensions
