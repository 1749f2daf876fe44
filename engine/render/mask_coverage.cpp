/*
 * Rasterises masks on the CPU into one byte per pixel. MaskCoverage clears the buffer, then passes
 * each three vertices of a part to CoverTriangle, which walks the triangle's bounding box, turns
 * edge values into barycentric weights and samples the part's alpha at the interpolated uv.
 * Triangles only ever set pixels to 1, so parts add up as a union whatever their order.
 * SameCoverage compares the inputs without rasterising.
 */
#include "engine/render/mask_coverage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/draw_list.h"

namespace engine {
namespace {

// Twice the signed area of a, b, p, positive when p lies left of a to b with y up: (0,0), (4,0),
// (0,3) give 12.
float Edge(Vec2 a, Vec2 b, Vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// The texels a mask part's alpha is read from; a part without a texture covers all of its
// triangles.
struct AlphaTexels {
    explicit AlphaTexels(const Texture* texture) {
        // An empty texture counts as none, which also keeps tw - 1 and th - 1 below from going
        // negative.
        if (texture && texture->Width() > 0 && texture->Height() > 0) {
            pixels = texture->Pixels().data();
            tw = texture->Width(), th = texture->Height();
        }
    }

    float At(float u, float v) const {
        if (!pixels) {
            return 1;
        }
        // Coordinates past the border read the border texel: u = 1 at a width of 4 gives 4,
        // clamped to 3.
        int tx = std::clamp(static_cast<int>(std::floor(u * tw)), 0, tw - 1);
        int ty = std::clamp(static_cast<int>(std::floor(v * th)), 0, th - 1);
        // v = 0 reads the last stored row; the + 3 picks alpha out of four bytes.
        return pixels[(static_cast<std::size_t>(th - 1 - ty) * tw + tx) * 4 + 3] / 255.0f;
    }

    const std::uint8_t* pixels = nullptr;
    int tw = 0, th = 0;
};

// Pixels of a row whose weights are computed together, in a loop the compiler turns into
// vector code; each lane rounds as a pixel alone would.
constexpr int kCoverRun = 64;

void CoverTriangle(const MaskPart& part, const Vertex& v0, const Vertex& v1, const Vertex& v2,
                   int width, int height, std::vector<std::uint8_t>& out) {
    Vec2 a = v0.position, b = v1.position, c = v2.position;
    float area = Edge(a, b, c);
    // A NaN or infinite vertex ends here too, before the area is divided by.
    if (!std::isfinite(area) || std::fabs(area) < 1e-6f) {
        return;
    }
    auto clampTo = [](float v, int size) {
        // Clamped while still a float, since casting a far-off coordinate to int would be
        // undefined.
        return static_cast<int>(std::clamp(v, 0.0f, static_cast<float>(size)));
    };
    // Half-open bounds: x from 1.2 to 3.5 gives columns 1 to 3.
    int x0 = clampTo(std::floor(std::min({a.x, b.x, c.x})), width);
    int x1 = clampTo(std::ceil(std::max({a.x, b.x, c.x})), width);
    int y0 = clampTo(std::floor(std::min({a.y, b.y, c.y})), height);
    int y1 = clampTo(std::ceil(std::max({a.y, b.y, c.y})), height);
    const AlphaTexels texels(part.texture.get());
    const float cutoff = part.alphaCutoff;
    std::uint8_t* const covered = out.data();
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; x += kCoverRun) {
            const int n = std::min(kCoverRun, x1 - x);
            float w0[kCoverRun], w1[kCoverRun], w2[kCoverRun];
            for (int i = 0; i < n; ++i) {
                const Vec2 p{static_cast<float>(x + i) + 0.5f, static_cast<float>(y) + 0.5f};
                // Dividing by the signed area makes the weights positive inside for either
                // winding.
                w0[i] = Edge(b, c, p) / area, w1[i] = Edge(c, a, p) / area;
                w2[i] = Edge(a, b, p) / area;
            }
            for (int i = 0; i < n; ++i) {
                // Centres on an edge count as inside; two triangles sharing it merely write the
                // same 1 twice.
                if (w0[i] < 0 || w1[i] < 0 || w2[i] < 0) {
                    continue;
                }
                float u = v0.uv.x * w0[i] + v1.uv.x * w1[i] + v2.uv.x * w2[i];
                float v = v0.uv.y * w0[i] + v1.uv.y * w1[i] + v2.uv.y * w2[i];
                // Strictly above: a texel equal to the cutoff stays uncovered.
                if (texels.At(u, v) > cutoff) {
                    covered[static_cast<std::size_t>(y) * width + x + i] = 1;
                }
            }
        }
    }
}

}  // namespace

void MaskCoverage(const DrawMask& mask, int width, int height, std::vector<std::uint8_t>& out) {
    out.assign(static_cast<std::size_t>(width) * height, 0);
    for (const MaskPart& part : mask.parts) {
        // One or two leftover vertices are ignored, and i + 2 cannot wrap for an empty part as
        // size() - 2 would.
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
    // Differing part counts compare unequal, as do the same parts in another order.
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
