#include "engine/render/raster_triangle.h"

#include <cmath>
#include <utility>

namespace engine::raster {
namespace {

float Edge(Vec2 a, Vec2 b, Vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// With counter-clockwise triangles and y up: left edges run down, top edges run left.
// Pixel centres on such edges belong to the triangle, so two triangles sharing an edge
// blend each pixel once.
bool IsTopLeft(Vec2 a, Vec2 b) {
    float dx = b.x - a.x, dy = b.y - a.y;
    return dy < 0 || (dy == 0 && dx < 0);
}

}  // namespace

Bounds ClipBounds(const DrawCommand& command, int width, int height) {
    if (!command.clip) {
        return {0, 0, width, height};
    }
    const Rect& c = *command.clip;
    auto edge = [](float v, int size) {
        if (std::isnan(v)) {
            return 0;
        }
        return static_cast<int>(std::clamp(std::ceil(v - 0.5f), 0.0f, static_cast<float>(size)));
    };
    return {edge(c.x, width), edge(c.y, height), edge(c.XMax(), width), edge(c.YMax(), height)};
}

bool TriangleSpans::Set(const Vertex*& v0, const Vertex*& v1, const Vertex*& v2, Bounds bounds,
                        int width, int height) {
    area = Edge(v0->position, v1->position, v2->position);
    if (!std::isfinite(area) || std::fabs(area) < 1e-6f) {
        return false;
    }
    if (area < 0) {
        std::swap(v1, v2);
        area = -area;
    }
    a = v0->position, b = v1->position, c = v2->position;
    // Clamped as floats first: a far-off or broken vertex must not overflow the cast.
    auto column = [&](float v) {
        return static_cast<int>(std::clamp(v, -1.0f, static_cast<float>(width) + 1));
    };
    auto row = [&](float v) {
        return static_cast<int>(std::clamp(v, -1.0f, static_cast<float>(height) + 1));
    };
    x0 = std::max(bounds.x0, column(std::floor(std::min({a.x, b.x, c.x}))));
    x1 = std::min(bounds.x1, column(std::ceil(std::max({a.x, b.x, c.x}))));
    y0 = std::max(bounds.y0, row(std::floor(std::min({a.y, b.y, c.y}))));
    y1 = std::min(bounds.y1, row(std::ceil(std::max({a.y, b.y, c.y}))));
    sides[0] = {c.y - b.y, b.x, IsTopLeft(b, c)};
    sides[1] = {a.y - c.y, c.x, IsTopLeft(c, a)};
    sides[2] = {b.y - a.y, a.x, IsTopLeft(a, b)};
    const Vec2 starts[3] = {b, c, a}, ends[3] = {c, a, b};
    for (int e = 0; e < 3; ++e) {
        if (sides[e].k != 0) {
            // The pixel centre x + 0.5 on the edge, with py = y + 0.5.
            slope[e] = (ends[e].x - starts[e].x) / sides[e].k;
            cross[e] = starts[e].x - 0.5f + slope[e] * (0.5f - starts[e].y);
        }
    }
    return true;
}

void TriangleSpans::Span(int y, float* terms, int& from, int& to) const {
    const float py = static_cast<float>(y) + 0.5f;
    // Each edge value's row term, computed as Edge does so the test matches it.
    terms[0] = (c.x - b.x) * (py - b.y);
    terms[1] = (a.x - c.x) * (py - c.y);
    terms[2] = (b.x - a.x) * (py - a.y);
    // Rounding keeps each edge value monotonic along the row, so the centres inside form
    // one run: its ends are found by bisection instead of testing every pixel.
    from = x0, to = x1;
    for (int e = 0; e < 3 && from < to; ++e) {
        const Side& side = sides[e];
        auto inside = [&](int x) {
            return side.Inside(side.At(terms[e], static_cast<float>(x) + 0.5f));
        };
        if (side.k == 0) {
            if (!inside(from)) {
                to = from;
            }
            continue;
        }
        // k > 0: the value falls along the row, so the inside part comes first.
        const bool insideFirst = side.k > 0;
        int lo = from, hi = to;
        // The end lies next to where the edge crosses the row; probing the two columns there
        // mostly settles it, and the bisection is left for what rounding leaves unsure.
        const float near = std::floor(cross[e] + slope[e] * static_cast<float>(y));
        const int guess = near > static_cast<float>(from)
                              ? static_cast<int>(std::min(near, static_cast<float>(to - 1)))
                              : from;
        if (inside(guess) == insideFirst) {
            lo = guess + 1;
            if (lo < hi && inside(lo) != insideFirst) {
                hi = lo;
            }
        } else {
            hi = guess;
            if (guess > from && inside(guess - 1) == insideFirst) {
                lo = guess;
            }
        }
        while (lo < hi) {
            const int mid = lo + (hi - lo) / 2;
            if (inside(mid) == insideFirst) {
                lo = mid + 1;
            } else {
                hi = mid;
            }
        }
        (insideFirst ? to : from) = lo;
    }
}

}  // namespace engine::raster
