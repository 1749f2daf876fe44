/*
 * Derives world placement by recursing through the parents up to the root, whose local values are
 * its world values. The world setters go the other way: they convert through the parent's current
 * placement and store only a local value.
 */
#include "engine/core/transform.h"

#include "engine/core/scene_object.h"

namespace engine {
namespace {
const Transform* ParentTransform(const Transform& t) {
    SceneObject* parent = t.Owner().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}
}  // namespace

Mat4 Transform::LocalToWorld() const {
    Mat4 local = Mat4::Trs(localPosition, localRotation, localScale);
    const Transform* parent = ParentTransform(*this);
    // The local matrix applies first, then the parent's.
    return parent ? parent->LocalToWorld() * local : local;
}

Vec3 Transform::Position() const {
    const Transform* parent = ParentTransform(*this);
    return parent ? parent->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vec3 world) {
    const Transform* parent = ParentTransform(*this);
    // With an unrotated parent at x = 10 and scale 2, a world x of 14 is stored as 2.
    localPosition = parent ? parent->InverseTransformPoint(world) : world;
}

Quat Transform::Rotation() const {
    const Transform* parent = ParentTransform(*this);
    return parent ? parent->Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quat world) {
    const Transform* parent = ParentTransform(*this);
    // Undoes the parent's rotation, so that Rotation() multiplies back to `world`.
    localRotation = parent ? parent->Rotation().Inverse() * world : world;
}

Vec3 Transform::LossyScale() const {
    const Transform* parent = ParentTransform(*this);
    if (!parent) {
        return localScale;
    }
    Vec3 p = parent->LossyScale();
    return {p.x * localScale.x, p.y * localScale.y, p.z * localScale.z};
}

}  // namespace engine
