#include "engine/physics/convex_split.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {
namespace {

float Cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

float SignedArea(const std::vector<Vec2>& p) {
    float sum = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vec2& a = p[i];
        const Vec2& b = p[(i + 1) % p.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum * 0.5f;
}

// Drops repeated points and points on the line through their neighbours, until none is left.
std::vector<Vec2> Simplify(std::span<const Vec2> points, float minimumEdge) {
    std::vector<Vec2> p(points.begin(), points.end());
    bool changed = true;
    while (changed && p.size() >= 3) {
        changed = false;
        for (std::size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
            const Vec2& prev = p[(i + p.size() - 1) % p.size()];
            const Vec2& next = p[(i + 1) % p.size()];
            float edge = (p[i] - prev).Length();
            float span = (next - prev).Length();
            bool repeated = edge < minimumEdge;
            bool collinear =
                span > 0 && std::fabs(Cross(prev, p[i], next)) / span < minimumEdge * 0.1f;
            if (repeated || collinear) {
                p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
                break;
            }
        }
    }
    return p;
}

bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    float d1 = Cross(a, b, c), d2 = Cross(a, b, d), d3 = Cross(c, d, a), d4 = Cross(c, d, b);
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0)) && d1 != 0 && d2 != 0 && d3 != 0 &&
           d4 != 0;
}

// Whether two edges that do not share a point cross: no piece cut can describe such an outline.
bool SelfIntersects(const std::vector<Vec2>& p) {
    std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 2; j < n; ++j) {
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

bool IsConvex(const std::vector<Vec2>& p) {
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) <= 0) {
            return false;
        }
    }
    return true;
}

bool InsideTriangle(Vec2 a, Vec2 b, Vec2 c, Vec2 q) {
    return Cross(a, b, q) >= 0 && Cross(b, c, q) >= 0 && Cross(c, a, q) >= 0;
}

// Ear clipping of a counter-clockwise simple polygon into triangles of point indices.
std::vector<std::vector<int>> Triangulate(const std::vector<Vec2>& p) {
    std::vector<int> ring(p.size());
    for (std::size_t i = 0; i < p.size(); ++i) {
        ring[i] = static_cast<int>(i);
    }
    std::vector<std::vector<int>> triangles;
    std::size_t guard = ring.size() * ring.size();
    std::size_t i = 0;
    while (ring.size() > 3 && guard-- > 0) {
        std::size_t n = ring.size();
        int a = ring[(i + n - 1) % n], b = ring[i % n], c = ring[(i + 1) % n];
        bool ear = Cross(p[a], p[b], p[c]) > 0;
        for (std::size_t k = 0; ear && k < n; ++k) {
            int q = ring[k];
            ear = q == a || q == b || q == c || !InsideTriangle(p[a], p[b], p[c], p[q]);
        }
        if (ear) {
            triangles.push_back({a, b, c});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i % n));
        } else {
            ++i;
        }
    }
    if (ring.size() != 3) {
        return {};  // not a simple polygon: no ear left to cut
    }
    triangles.push_back(ring);
    return triangles;
}

// Joins pieces that share an edge while the union stays convex and small enough, so a
// concave outline becomes few pieces rather than many triangles.
void MergePieces(const std::vector<Vec2>& p, std::vector<std::vector<int>>& pieces) {
    auto toPoints = [&](const std::vector<int>& piece) {
        std::vector<Vec2> out;
        for (int index : piece) {
            out.push_back(p[index]);
        }
        return out;
    };
    bool merged = true;
    while (merged) {
        merged = false;
        for (std::size_t i = 0; i < pieces.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < pieces.size() && !merged; ++j) {
                const auto& a = pieces[i];
                const auto& b = pieces[j];
                for (std::size_t ea = 0; ea < a.size() && !merged; ++ea) {
                    int u = a[ea], v = a[(ea + 1) % a.size()];
                    for (std::size_t eb = 0; eb < b.size(); ++eb) {
                        if (b[eb] != v || b[(eb + 1) % b.size()] != u) {
                            continue;
                        }
                        // a: ... u v ...; b: ... v u ...; the union walks a up to u, then b
                        // from after u round to before v, then v onwards in a.
                        std::vector<int> joined;
                        for (std::size_t k = 0; k <= ea; ++k) {
                            joined.push_back(a[k]);
                        }
                        for (std::size_t k = 2; k < b.size(); ++k) {
                            joined.push_back(b[(eb + k) % b.size()]);
                        }
                        for (std::size_t k = ea + 1; k < a.size(); ++k) {
                            joined.push_back(a[k]);
                        }
                        if (joined.size() <= kMaxPolygonPoints && IsConvex(toPoints(joined))) {
                            pieces[i] = std::move(joined);
                            pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
                            merged = true;
                        }
                        break;
                    }
                }
            }
        }
    }
}

}  // namespace

std::optional<std::vector<std::vector<Vec2>>> SplitConvex(std::span<const Vec2> points,
                                                          float minimumEdge) {
    std::vector<Vec2> p = Simplify(points, minimumEdge);
    if (p.size() < 3 || SelfIntersects(p)) {
        return std::nullopt;
    }
    if (SignedArea(p) < 0) {
        std::reverse(p.begin(), p.end());
    }
    std::vector<std::vector<int>> pieces;
    if (IsConvex(p)) {
        // A fan from the first point keeps every piece convex.
        for (std::size_t start = 1; start + 1 < p.size(); start += kMaxPolygonPoints - 2) {
            std::vector<int> piece{0};
            for (std::size_t k = start; k < p.size() && piece.size() < kMaxPolygonPoints; ++k) {
                piece.push_back(static_cast<int>(k));
            }
            pieces.push_back(std::move(piece));
        }
    } else {
        pieces = Triangulate(p);
        MergePieces(p, pieces);
    }
    std::vector<std::vector<Vec2>> out;
    for (const auto& piece : pieces) {
        std::vector<Vec2> polygon;
        for (int index : piece) {
            polygon.push_back(p[index]);
        }
        if (polygon.size() < 3 || SignedArea(polygon) < minimumEdge * minimumEdge) {
            return std::nullopt;
        }
        out.push_back(std::move(polygon));
    }
    if (out.empty()) {
        return std::nullopt;
    }
    return out;
}

}  // namespace engine
