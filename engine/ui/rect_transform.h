#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/rect.h"

namespace engine {

class Camera;

enum class Axis { Horizontal = 0, Vertical = 1 };
enum class RectEdge { Left, Right, Top, Bottom };

// The rectangle of a UI object, placed against its parent's rectangle by anchors (fractions
// of the parent), a pivot (a fraction of its own size) and an offset. The object's Transform
// stays the one truth for the position: the anchored position is read from and written to the
// local position, so code that moves the Transform directly and code that sets anchored
// positions agree. A parent without a RectTransform counts as an empty rectangle at its origin.
class RectTransform : public Component {
public:
    // The object's RectTransform, added when it has none.
    static RectTransform& Of(SceneObject& object);

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchorMin(Vec2 value);
    void SetAnchorMax(Vec2 value);
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot; }
    // Keeps the anchored position, so the rectangle moves around the new pivot.
    void SetPivot(Vec2 value);
    // Keeps the rectangle where it is and moves the anchored position instead.
    void SetPivotInPlace(Vec2 value);
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value);
    // The pivot's offset from the anchors' reference point.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 value);

    // The lower-left and upper-right corners relative to the anchor corners.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsetMin(Vec2 value);
    void SetOffsetMax(Vec2 value);

    // The rectangle in local coordinates (the pivot at the origin) and its size.
    Rect GetRect() const;
    Vec2 Size() const;
    // Makes the size along one axis `size` without touching the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one parent edge and places the rectangle `inset` from it.
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

    // Corners in the order lower-left, upper-left, upper-right, lower-right.
    std::array<Vec3, 4> LocalCorners() const;
    std::array<Vec3, 4> WorldCorners() const;

    RectTransform* ParentRect() const;

    // Where a screen point falls on the rectangle's plane, in its local coordinates. `camera`
    // is null for overlay canvases. False when the view ray runs along the plane.
    bool ScreenPointToLocalPoint(Vec2 screenPoint, const Camera* camera, Vec2& local) const;
    bool ContainsScreenPoint(Vec2 screenPoint, const Camera* camera) const;

private:
    Vec2 anchorReference() const;
    // Runs `change` on this rectangle's geometry while every descendant keeps its anchored
    // position, as a change of a parent's size or pivot must not move the children's offsets.
    template <class Change>
    void reshape(Change&& change);

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};
};

}  // namespace engine
