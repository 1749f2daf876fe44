/*
 * Works out a UI rectangle on demand from its anchors, pivot and size delta, while the position
 * stays in the Transform. Size() recurses up through the parents, and anchorReference() turns the
 * anchors into the point from which anchored positions are measured. Changes to anchors, pivot or
 * size go through reshape(), which notes the anchored positions of the dependent descendants,
 * applies the change and writes those positions back.
 */
#include "engine/ui/rect_transform.h"

#include <optional>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/tree_revision.h"
#include "engine/ui/component_cast.h"
#include "engine/ui/screen_ray.h"

namespace engine {
namespace {
Vec2 Mul(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}
float& On(Vec2& v, Axis axis) {
    return axis == Axis::Horizontal ? v.x : v.y;
}
}  // namespace

RectTransform& RectTransform::Of(SceneObject& object) {
    if (auto* rect = object.GetComponent<RectTransform>()) {
        return *rect;
    }
    return *object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::ParentRect() const {
    SceneObject* parent = Owner().Parent();
    return parent ? FindComponent<RectTransform>(*parent) : nullptr;
}

// Under a parent 400 wide, anchors 0.25 and 0.75 with a size delta of 20 give 400 * 0.5 + 20 =
// 220. With equal anchors the parent's size drops out and the size delta is the whole size.
Vec2 RectTransform::Size() const {
    const RectTransform* parent = ParentRect();
    Vec2 parentSize = parent ? parent->Size() : Vec2{};
    return Mul(parentSize, anchorMax - anchorMin) + sizeDelta;
}

Rect RectTransform::GetRect() const {
    Vec2 size = Size();
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

// The pivot picks the point between the two anchors: anchors 0 and 1 with pivot 0.5 give the
// parent's middle. Starting from the parent's own rectangle puts the result in the parent's local
// space, where LocalPosition() is measured too.
Vec2 RectTransform::anchorReference() const {
    const RectTransform* parent = ParentRect();
    Rect p = parent ? parent->GetRect() : Rect{};
    Vec2 along = anchorMin + Mul(anchorMax - anchorMin, pivot);
    return {p.x + p.width * along.x, p.y + p.height * along.y};
}

Vec2 RectTransform::AnchoredPosition() const {
    Vec3 local = Owner().GetTransform().LocalPosition();
    return Vec2{local.x, local.y} - anchorReference();
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
    Transform& t = Owner().GetTransform();
    Vec2 p = anchorReference() + value;
    t.SetLocalPosition({p.x, p.y, t.LocalPosition().z});
}

template <class Change>
void RectTransform::reshape(Change&& change) {
    struct Kept {
        RectTransform* rect;
        Vec2 anchored;
    };
    // Anchored positions are derived from the parent's current rectangle, so they have to be read
    // before the change runs; afterwards the old values could no longer be worked out.
    std::vector<Kept> kept;
    // A child's offsets hang on this rectangle's size and pivot; a grandchild's only when the
    // child stretches with us, since otherwise the child's own rectangle cannot change.
    auto collect = [&kept](auto& self, const SceneObject& node) -> void {
        for (std::size_t i = 0; i < node.ChildCount(); ++i) {
            SceneObject* child = node.Child(i);
            auto* rect = FindComponent<RectTransform>(*child);
            if (!rect) {
                // Nothing below such a child needs saving: it counts as an empty rectangle for its
                // own children, whatever happens here.
                continue;
            }
            kept.push_back({rect, rect->AnchoredPosition()});
            if (rect->anchorMin.x != rect->anchorMax.x || rect->anchorMin.y != rect->anchorMax.y) {
                self(self, *child);
            }
        }
    };
    collect(collect, Owner());
    change();
    TreeRevision::Bump();
    // The order does not matter, since a reference point depends on the parent's size and pivot
    // and not on where the parent lies.
    for (const Kept& k : kept) {
        k.rect->SetAnchoredPosition(k.anchored);
    }
}

void RectTransform::SetAnchorMin(Vec2 value) {
    SetAnchors(value, anchorMax);
}
void RectTransform::SetAnchorMax(Vec2 value) {
    SetAnchors(anchorMin, value);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (min == anchorMin && max == anchorMax) {
        return;
    }
    // Read while the old anchors still hold, because the reference point moves with them; the
    // write inside the change then restores the same offset from the new point.
    Vec2 anchored = AnchoredPosition();
    reshape([&] {
        anchorMin = min;
        anchorMax = max;
        SetAnchoredPosition(anchored);
    });
}

void RectTransform::SetPivot(Vec2 value) {
    if (value == pivot) {
        return;
    }
    // With stretched anchors the reference point depends on the pivot too, so the offset is saved
    // first here as well.
    Vec2 anchored = AnchoredPosition();
    reshape([&] {
        pivot = value;
        SetAnchoredPosition(anchored);
    });
}

void RectTransform::SetPivotInPlace(Vec2 value) {
    if (value == pivot) {
        return;
    }
    Rect before = GetRect();
    Vec3 local = Owner().GetTransform().LocalPosition();
    // For an unrotated, unscaled rectangle this corner stays put. With width 100, pivot 0.5 and
    // position 0 it lies at -50; pivot 0 makes after.x 0, so the position becomes -50.
    Vec2 lowerLeft{local.x + before.x, local.y + before.y};
    reshape([&] {
        pivot = value;
        Rect after = GetRect();
        Owner().GetTransform().SetLocalPosition(
            {lowerLeft.x - after.x, lowerLeft.y - after.y, local.z});
    });
}

void RectTransform::SetSizeDelta(Vec2 value) {
    if (value == sizeDelta) {
        return;
    }
    // The object's own position needs no write-back, as its reference point does not depend on its
    // own size; the rectangle grows or shrinks around the pivot.
    reshape([&] { sizeDelta = value; });
}

Vec2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - Mul(sizeDelta, pivot);
}

Vec2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + Mul(sizeDelta, Vec2{1 - pivot.x, 1 - pivot.y});
}

// Moves the lower-left corner alone, so the pivot shifts by its share of the change. With anchored
// position 10, size delta 100 and pivot 0.5 the offsets are -40 and 60; setting -20 gives size
// delta 80 and position 20, and the upper offset is still 60.
void RectTransform::SetOffsetMin(Vec2 value) {
    Vec2 offset = value - OffsetMin();
    Vec2 anchored = AnchoredPosition() + Mul(offset, Vec2{1 - pivot.x, 1 - pivot.y});
    SetSizeDelta(sizeDelta - offset);
    SetAnchoredPosition(anchored);
}

void RectTransform::SetOffsetMax(Vec2 value) {
    Vec2 offset = value - OffsetMax();
    Vec2 anchored = AnchoredPosition() + Mul(offset, pivot);
    SetSizeDelta(sizeDelta + offset);
    SetAnchoredPosition(anchored);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const RectTransform* parent = ParentRect();
    Vec2 parentSize = parent ? parent->Size() : Vec2{};
    Vec2 delta = sizeDelta;
    // Solves Size() for the size delta: a parent 400 wide with anchors 0 and 0.5 already gives
    // 200, so a size of 250 needs a delta of 50.
    On(delta, axis) = size - On(parentSize, axis) * (On(anchorMax, axis) - On(anchorMin, axis));
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    Axis axis =
        edge == RectEdge::Top || edge == RectEdge::Bottom ? Axis::Vertical : Axis::Horizontal;
    bool far = edge == RectEdge::Top || edge == RectEdge::Right;
    Vec2 min = anchorMin, max = anchorMax;
    // With both anchors on one edge the parent's size no longer counts, so the size delta set
    // below is the size itself.
    On(min, axis) = On(max, axis) = far ? 1.0f : 0.0f;
    SetAnchors(min, max);
    Vec2 delta = sizeDelta;
    On(delta, axis) = size;
    SetSizeDelta(delta);
    Vec2 anchored = AnchoredPosition();
    float p = On(pivot, axis);
    // The inset runs to the nearest side but the anchored position to the pivot: inset 10, size
    // 100 and pivot 0.5 give 60 from the left edge and -60 from the right.
    On(anchored, axis) = far ? -inset - size * (1 - p) : inset + size * p;
    SetAnchoredPosition(anchored);
}

std::array<Vec3, 4> RectTransform::LocalCorners() const {
    Rect r = GetRect();
    return {Vec3{r.x, r.y, 0}, Vec3{r.x, r.YMax(), 0}, Vec3{r.XMax(), r.YMax(), 0},
            Vec3{r.XMax(), r.y, 0}};
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    std::array<Vec3, 4> corners = LocalCorners();
    Mat4 toWorld = Owner().GetTransform().LocalToWorld();
    for (Vec3& c : corners) {
        c = toWorld.TransformPoint(c);
    }
    return corners;
}

bool RectTransform::ScreenPointToLocalPoint(Vec2 screenPoint, const Camera* camera,
                                            Vec2& local) const {
    const Transform& t = Owner().GetTransform();
    std::optional<Vec3> hit = ScreenRay(screenPoint, camera).HitPlane(t.LocalToWorld());
    if (!hit) {
        return false;
    }
    Vec3 p = t.InverseTransformPoint(*hit);
    local = {p.x, p.y};
    return true;
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint, const Camera* camera) const {
    Vec2 local;
    // The order matters: `local` holds a result only when the first call returns true.
    return ScreenPointToLocalPoint(screenPoint, camera, local) && GetRect().Contains(local);
}

}  // namespace engine
