#include "engine/render/mask_coverage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/draw_list.h"

namespace engine {
namespace {

float Edge(Vec2 a, Vec2 b, Vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

float TexelAlpha(const Texture* texture, float u, float v) {
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0) {
        return 1;
    }
    int tw = texture->Width(), th = texture->Height();
    int tx = std::clamp(static_cast<int>(std::floor(u * tw)), 0, tw - 1);
    int ty = std::clamp(static_cast<int>(std::floor(v * th)), 0, th - 1);
    return texture->Pixels()[(static_cast<std::size_t>(th - 1 - ty) * tw + tx) * 4 + 3] / 255.0f;
}

void CoverTriangle(const MaskPart& part, const Vertex& v0, const Vertex& v1, const Vertex& v2,
                   int width, int height, std::vector<std::uint8_t>& out) {
    Vec2 a = v0.position, b = v1.position, c = v2.position;
    float area = Edge(a, b, c);
    if (!std::isfinite(area) || std::fabs(area) < 1e-6f) {
        return;
    }
    auto clampTo = [](float v, int size) {
        return static_cast<int>(std::clamp(v, 0.0f, static_cast<float>(size)));
    };
    int x0 = clampTo(std::floor(std::min({a.x, b.x, c.x})), width);
    int x1 = clampTo(std::ceil(std::max({a.x, b.x, c.x})), width);
    int y0 = clampTo(std::floor(std::min({a.y, b.y, c.y})), height);
    int y1 = clampTo(std::ceil(std::max({a.y, b.y, c.y})), height);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            Vec2 p{x + 0.5f, y + 0.5f};
            float w0 = Edge(b, c, p) / area, w1 = Edge(c, a, p) / area, w2 = Edge(a, b, p) / area;
            if (w0 < 0 || w1 < 0 || w2 < 0) {
                continue;
            }
            float u = v0.uv.x * w0 + v1.uv.x * w1 + v2.uv.x * w2;
            float v = v0.uv.y * w0 + v1.uv.y * w1 + v2.uv.y * w2;
            if (TexelAlpha(part.texture.get(), u, v) > part.alphaCutoff) {
                out[static_cast<std::size_t>(y) * width + x] = 1;
            }
        }
    }
}

}  // namespace

void MaskCoverage(const DrawMask& mask, int width, int height, std::vector<std::uint8_t>& out) {
    out.assign(static_cast<std::size_t>(width) * height, 0);
    for (const MaskPart& part : mask.parts) {
        for (std::size_t i = 0; i + 2 < part.vertices.size(); i += 3) {
            CoverTriangle(part, part.vertices[i], part.vertices[i + 1], part.vertices[i + 2], width,
                          height, out);
        }
    }
}

// Bytes that differ can still cover alike (0 and -0), never the other way round; a vertex
// has no padding whose bytes could differ.
static_assert(sizeof(Vertex) == 8 * sizeof(float));

bool SameCoverage(const DrawMask& a, const DrawMask& b) {
    if (&a == &b) {
        return true;
    }
    return std::equal(
        a.parts.begin(), a.parts.end(), b.parts.begin(), b.parts.end(),
        [](const MaskPart& p, const MaskPart& q) {
            return p.texture == q.texture &&
                   std::memcmp(&p.alphaCutoff, &q.alphaCutoff, sizeof(float)) == 0 &&
                   p.vertices.size() == q.vertices.size() &&
                   (p.vertices.empty() || std::memcmp(p.vertices.data(), q.vertices.data(),
                                                      p.vertices.size() * sizeof(Vertex)) == 0);
        });
}

}  // namespace engine
