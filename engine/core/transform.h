#pragma once

#include "engine/core/math.h"

namespace engine {

class SceneObject;

// Placement of a scene object relative to its parent. World values are derived
// from the parent chain on demand; nothing is cached, so a parent's move is seen
// at once by every child.
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner(&owner) {}

    Vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec3 p) { localPosition = p; }
    Vec3 LocalEulerAngles() const { return localRotation.ToEuler(); }
    void SetLocalEulerAngles(Vec3 degrees) { localRotation = Quat::FromEuler(degrees); }
    Quat LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quat q) { localRotation = q; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 s) { localScale = s; }

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    Quat Rotation() const;
    void SetRotation(Quat world);
    Vec3 EulerAngles() const { return Rotation().ToEuler(); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::FromEuler(degrees)); }
    // The world scale, ignoring any skew a rotated parent adds.
    Vec3 LossyScale() const;

    Mat4 LocalToWorld() const;
    Mat4 WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld().TransformPoint(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return WorldToLocal().TransformPoint(world); }

    SceneObject& Owner() const { return *owner; }

private:
    friend class SceneObject;
    SceneObject* owner;
    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1, 1, 1};
};

}  // namespace engine
