/*
 * Cuts a polygon outline into convex pieces within the physics library's point limit. Split scales
 * and simplifies the outline, makes it counter-clockwise, then fans it if convex, or else clips it
 * into triangles and merges them into larger pieces. The working pieces are indices into the
 * outline, so its points must stay put once cutting starts; they are copied out at the end. The
 * convexity and ear tests read the sign of Cross and rely on the counter-clockwise order.
 */
#include "engine/physics/convex_split.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {
namespace {

// Twice the signed area of the triangle, positive for a left turn: (0,0), (1,0), (0,1) gives 1.
float Cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The shoelace sum, positive for counter-clockwise order: a unit square gives 1, or -1 when
// reversed.
float SignedArea(std::span<const Vec2> p) {
    float sum = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vec2& a = p[i];
        const Vec2& b = p[(i + 1) % p.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum * 0.5f;
}

// Each segment's ends must lie strictly on opposite sides of the other's line; a mere touch gives
// a zero and does not count.
bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    float d1 = Cross(a, b, c), d2 = Cross(a, b, d), d3 = Cross(c, d, a), d4 = Cross(c, d, b);
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0)) && d1 != 0 && d2 != 0 && d3 != 0 &&
           d4 != 0;
}

// Whether two edges that do not share a point cross: no piece cut can describe such an outline.
bool SelfIntersects(std::span<const Vec2> p) {
    std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 2; j < n; ++j) {
            // The first and last edges share point 0.
            if (i == 0 && j == n - 1) {
                continue;
            }
            if (SegmentsCross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) {
                return true;
            }
        }
    }
    return false;
}

bool IsConvex(std::span<const Vec2> p) {
    for (std::size_t i = 0; i < p.size(); ++i) {
        // Needs counter-clockwise order; a straight corner fails as well as a right turn.
        if (Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) <= 0) {
            return false;
        }
    }
    return true;
}

bool InsideTriangle(Vec2 a, Vec2 b, Vec2 c, Vec2 q) {
    // The border counts as inside, so a point lying on a would-be ear's edge blocks it.
    return Cross(a, b, q) >= 0 && Cross(b, c, q) >= 0 && Cross(c, a, q) >= 0;
}

}  // namespace

// Drops repeated points and points on the line through their neighbours, until none is left.
void ConvexSplitter::simplify(std::span<const Vec2> points, Vec2 scale, float minimumEdge) {
    outline.clear();
    for (Vec2 p : points) {
        outline.push_back({p.x * scale.x, p.y * scale.y});
    }
    std::vector<Vec2>& p = outline;
    bool changed = true;
    while (changed && p.size() >= 3) {
        changed = false;
        for (std::size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
            const Vec2& prev = p[(i + p.size() - 1) % p.size()];
            const Vec2& next = p[(i + 1) % p.size()];
            float edge = (p[i] - prev).Length();
            float span = (next - prev).Length();
            bool repeated = edge < minimumEdge;
            // The cross product over the span is the point's distance from the line through its
            // neighbours. With a minimum edge of 0.005 the limit is 0.0005. Neighbours that
            // coincide have no line, hence the check on the span.
            bool collinear =
                span > 0 && std::fabs(Cross(prev, p[i], next)) / span < minimumEdge * 0.1f;
            if (repeated || collinear) {
                p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
                // Erasing shifts the points under `prev` and `next` and gives others new
                // neighbours, so the scan starts over.
                break;
            }
        }
    }
}

// Ear clipping of the counter-clockwise outline into triangles; false when no ear is left to
// cut, as in an outline that is not simple.
bool ConvexSplitter::triangulate() {
    const std::vector<Vec2>& p = outline;
    ring.resize(p.size());
    for (std::size_t i = 0; i < p.size(); ++i) {
        ring[i] = static_cast<int>(i);
    }
    // Bounds the search when no ear remains: 5 points get at most 25 tries.
    std::size_t guard = ring.size() * ring.size();
    std::size_t i = 0;
    while (ring.size() > 3 && guard-- > 0) {
        std::size_t n = ring.size();
        // `i` may run past the shrinking ring, so each use wraps it.
        int a = ring[(i + n - 1) % n], b = ring[i % n], c = ring[(i + 1) % n];
        bool ear = Cross(p[a], p[b], p[c]) > 0;
        for (std::size_t k = 0; ear && k < n; ++k) {
            int q = ring[k];
            // The ear's own corners lie on its border and would otherwise block it.
            ear = q == a || q == b || q == c || !InsideTriangle(p[a], p[b], p[c], p[q]);
        }
        if (ear) {
            indexPieces.push_back({{a, b, c}, 3});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i % n));
        } else {
            ++i;
        }
    }
    if (ring.size() != 3) {
        return false;
    }
    indexPieces.push_back({{ring[0], ring[1], ring[2]}, 3});
    return true;
}

bool ConvexSplitter::isConvex(const IndexPiece& piece) const {
    const auto n = static_cast<std::size_t>(piece.count);
    for (std::size_t i = 0; i < n; ++i) {
        if (Cross(outline[piece.index[i]], outline[piece.index[(i + 1) % n]],
                  outline[piece.index[(i + 2) % n]]) <= 0) {
            return false;
        }
    }
    return true;
}

// Joins pieces that share an edge while the union stays convex and small enough, so a
// concave outline becomes few pieces rather than many triangles.
void ConvexSplitter::mergePieces() {
    // Each merge removes a piece, so the loop ends. The search restarts after one because the
    // erase moves the pieces that `a` and `b` refer to.
    std::vector<IndexPiece>& all = indexPieces;
    bool merged = true;
    while (merged) {
        merged = false;
        for (std::size_t i = 0; i < all.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < all.size() && !merged; ++j) {
                const IndexPiece& a = all[i];
                const IndexPiece& b = all[j];
                const auto aSize = static_cast<std::size_t>(a.count);
                const auto bSize = static_cast<std::size_t>(b.count);
                for (std::size_t ea = 0; ea < aSize && !merged; ++ea) {
                    int u = a.index[ea], v = a.index[(ea + 1) % aSize];
                    for (std::size_t eb = 0; eb < bSize; ++eb) {
                        // Both pieces run counter-clockwise, so a shared edge appears in opposite
                        // directions.
                        if (b.index[eb] != v || b.index[(eb + 1) % bSize] != u) {
                            continue;
                        }
                        // a: ... u v ...; b: ... v u ...; the union walks a up to u, then b
                        // from after u round to before v, then v onwards in a.
                        IndexPiece joined;
                        // For a = 0 1 2 and b = 0 2 3, the shared edge is 2 to 0: a gives 0 1 2, b
                        // adds 3, and the union is 0 1 2 3.
                        for (std::size_t k = 0; k <= ea; ++k) {
                            joined.index[joined.count++] = a.index[k];
                        }
                        for (std::size_t k = 2; k < bSize; ++k) {
                            joined.index[joined.count++] = b.index[(eb + k) % bSize];
                        }
                        for (std::size_t k = ea + 1; k < aSize; ++k) {
                            joined.index[joined.count++] = a.index[k];
                        }
                        // Two pieces of 8 points join into 14, which fits the index array but is
                        // refused here.
                        if (joined.count <= kMaxPolygonPoints && isConvex(joined)) {
                            all[i] = joined;
                            all.erase(all.begin() + static_cast<std::ptrdiff_t>(j));
                            merged = true;
                        }
                        break;
                    }
                }
            }
        }
    }
}

bool ConvexSplitter::Split(std::span<const Vec2> points, Vec2 scale, float minimumEdge) {
    pieces.clear();
    indexPieces.clear();
    simplify(points, scale, minimumEdge);
    std::vector<Vec2>& p = outline;
    if (p.size() < 3 || SelfIntersects(p)) {
        return false;
    }
    if (SignedArea(p) < 0) {
        std::reverse(p.begin(), p.end());
    }
    if (IsConvex(p)) {
        // A fan from the first point keeps every piece convex.
        for (std::size_t start = 1; start + 1 < p.size(); start += kMaxPolygonPoints - 2) {
            IndexPiece& piece = indexPieces.emplace_back();
            piece.index[piece.count++] = 0;
            for (std::size_t k = start; k < p.size() && piece.count < kMaxPolygonPoints; ++k) {
                piece.index[piece.count++] = static_cast<int>(k);
            }
        }
    } else if (triangulate()) {
        mergePieces();
    } else {
        // Drops the triangles cut before the search failed, so that the result is empty and false.
        indexPieces.clear();
    }
    for (const IndexPiece& piece : indexPieces) {
        ConvexPiece& polygon = pieces.emplace_back();
        for (int k = 0; k < piece.count; ++k) {
            polygon.points[polygon.count++] = p[piece.index[k]];
        }
        // One sliver fails the whole cut; with a minimum edge of 0.005 the smallest area is
        // 0.000025.
        if (polygon.count < 3 || SignedArea(polygon.Points()) < minimumEdge * minimumEdge) {
            pieces.clear();
            return false;
        }
    }
    return !pieces.empty();
}

}  // namespace engine
