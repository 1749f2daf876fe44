#pragma once

#include <span>
#include <vector>

#include "engine/physics/collider_2d.h"
#include "engine/physics/convex_split.h"

namespace engine {

// A collider of one outline, any simple polygon: concave outlines and outlines of more points
// than the library takes are cut into convex pieces. An outline that makes no polygon (fewer
// than three points, all on a line) leaves the collider without a shape and logs one line.
class PolygonCollider2D : public Collider2D {
public:
    const std::vector<Vec2>& Points() const { return points; }
    void SetPoints(std::span<const Vec2> value);

protected:
    void BuildPieces(Vec2 scale, std::vector<ShapeDef>& out) override;

private:
    // A unit square until points are set, as a new polygon collider has.
    std::vector<Vec2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    bool refusalLogged = false;
    ConvexSplitter splitter;  // kept, as the outline is cut again at each new scale
};

}  // namespace engine
