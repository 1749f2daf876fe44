#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// The most points one convex piece may have: the physics library's limit.
inline constexpr int kMaxPolygonPoints = 8;

// One convex piece of a cut outline, counter-clockwise.
struct ConvexPiece {
    std::array<Vec2, kMaxPolygonPoints> points;
    int count = 0;
    std::span<const Vec2> Points() const {
        return {points.data(), static_cast<std::size_t>(count)};
    }
};

// Cuts simple polygons (either winding) into convex pieces of 3 to kMaxPolygonPoints points.
// It keeps its working room from cut to cut, so that an outline cut again at each new scale
// allocates nothing.
class ConvexSplitter {
public:
    // Cuts `points`, each scaled by `scale`. Repeated and collinear points are dropped first.
    // False, with no pieces, when no polygon is left (fewer than three distinct points, all on
    // one line, or a piece thinner than `minimumEdge`), because the physics library would
    // silently put a unit box in its place.
    bool Split(std::span<const Vec2> points, Vec2 scale = {1, 1}, float minimumEdge = 0.005f);
    // The pieces of the last cut.
    std::span<const ConvexPiece> Pieces() const { return pieces; }

private:
    // A piece as indices into the outline; a join of two pieces may hold more points than
    // one piece may keep, before it is found too large.
    struct IndexPiece {
        std::array<int, 2 * kMaxPolygonPoints> index;
        int count = 0;
    };

    void simplify(std::span<const Vec2> points, Vec2 scale, float minimumEdge);
    bool triangulate();
    void mergePieces();
    bool isConvex(const IndexPiece& piece) const;

    std::vector<Vec2> outline;
    std::vector<int> ring;
    std::vector<IndexPiece> indexPieces;
    std::vector<ConvexPiece> pieces;
};

}  // namespace engine
