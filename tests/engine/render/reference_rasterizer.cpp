/*
 * Clears the target, then draws the list's triangles in order, working out weights, texel and tint
 * afresh for each pixel. A command gets one shader and, if masked, a coverage map; its triangles
 * become row spans, and each pixel left visible is sampled, tinted, toned and blended over what is
 * there. Spans, clip bounds, mask coverage and blending come from the engine's own raster helpers,
 * so only the shading between them is independent.
 */
#include "tests/engine/render/reference_rasterizer.h"

#include <cstring>

#include "engine/render/mask_coverage.h"
#include "engine/render/raster_triangle.h"

namespace engine::testing {
namespace {

using raster::kUnit;
using raster::Rgba;
using raster::ToByte;

// Made anew for each command; the base class takes the command and supplies the texture and colour
// settings used below.
class PixelShader : raster::Shading {
public:
    PixelShader(const DrawCommand& command, int width) : Shading(command), width(width) {}

    void Fill(const raster::TriangleSpans& spans, const Vertex& a, const Vertex& b, const Vertex& c,
              std::uint8_t* pixels, int height) const {
        // With three equal corner colours the tint is used as it stands. A weighted sum of equal
        // values could round to something slightly different.
        const bool flat =
            raster::SameColor(a.color, b.color) && raster::SameColor(a.color, c.color);
        spans.Rows([&](int y, int from, int to, const float* terms) {
            std::uint8_t* line = pixels + static_cast<std::size_t>(height - 1 - y) * width * 4;
            // Coverage is indexed by y without that flip.
            const std::uint8_t* covered =
                coverage ? coverage->data() + static_cast<std::size_t>(y) * width : nullptr;
            for (int x = from; x < to; ++x) {
                if (covered && covered[x] != visibleCoverage) {
                    continue;
                }
                const float px = static_cast<float>(x) + 0.5f;
                // Each side's value at the pixel centre, divided by the area, is the weight of one
                // corner; sides 0, 1 and 2 belong to a, b and c in that order.
                Shade(line + static_cast<std::size_t>(x) * 4, a, b, c,
                      spans.sides[0].At(terms[0], px) / spans.area,
                      spans.sides[1].At(terms[1], px) / spans.area,
                      spans.sides[2].At(terms[2], px) / spans.area, flat);
            }
        });
    }

    // Borrowed, not owned: the vector must outlive the calls to Fill. Null means no mask.
    const std::vector<std::uint8_t>* coverage = nullptr;
    std::uint8_t visibleCoverage = 1;

private:
    Rgba Sample(float u, float v) const {
        if (!texels) {
            return plain;
        }
        const float fu = u * static_cast<float>(texWidth), fv = v * static_cast<float>(texHeight);
        // The limit is applied before the cast, since converting a float that does not fit an int
        // is undefined. With 64 texels, u = 4 gives 256 and ends on texel 63. Negative values and
        // NaN fail the comparison and take texel 0.
        const int tx =
            fu > 0 ? static_cast<int>(std::min(fu, static_cast<float>(texWidth - 1))) : 0;
        const int ty =
            fv > 0 ? static_cast<int>(std::min(fv, static_cast<float>(texHeight - 1))) : 0;
        // v = 0 is the bottom of the picture, and texel rows are stored from the top.
        const std::uint8_t* t =
            texels + (static_cast<std::size_t>(texHeight - 1 - ty) * texWidth + tx) * 4;
        // The added colour is capped at 1 before any tint, and alpha is left alone.
        return {std::min(1.0f, kUnit[t[0]] + add.r), std::min(1.0f, kUnit[t[1]] + add.g),
                std::min(1.0f, kUnit[t[2]] + add.b), kUnit[t[3]]};
    }

    void Shade(std::uint8_t* d, const Vertex& a, const Vertex& b, const Vertex& c, float la,
               float lb, float lc, bool flat) const {
        Rgba s = Sample(a.uv.x * la + b.uv.x * lb + c.uv.x * lc,
                        a.uv.y * la + b.uv.y * lb + c.uv.y * lc);
        const Color tint = flat ? a.color
                                : Color{a.color.r * la + b.color.r * lb + c.color.r * lc,
                                        a.color.g * la + b.color.g * lb + c.color.g * lc,
                                        a.color.b * la + b.color.b * lb + c.color.b * lc,
                                        a.color.a * la + b.color.a * lb + c.color.a * lc};
        // The tint comes after the added colour and before the toning. Another order would change
        // the resulting bytes.
        s.r *= tint.r, s.g *= tint.g, s.b *= tint.b, s.a *= tint.a;
        raster::BlendOver(d, raster::Toned(s, grey));
    }

    int width;
};

}  // namespace

void RasterizePerPixel(const DrawList& list, Texture& target) {
    auto& pixels = target.MutablePixels();
    const std::uint8_t clear[4] = {ToByte(list.clearColor.r), ToByte(list.clearColor.g),
                                   ToByte(list.clearColor.b), ToByte(list.clearColor.a)};
    for (std::size_t i = 0; i + 4 <= pixels.size(); i += 4) {
        std::memcpy(pixels.data() + i, clear, 4);
    }
    // Kept outside the loop so masked commands can reuse its room. A shader points to it only
    // while its own command is drawn.
    std::vector<std::uint8_t> coverage;
    for (const DrawCommand& command : list.commands) {
        PixelShader shader(command, target.Width());
        if (command.mask) {
            MaskCoverage(*command.mask, target.Width(), target.Height(), coverage);
            shader.coverage = &coverage;
            // Turns the flag into the byte to look for: 1 draws where the mask covers, 0 where it
            // does not.
            shader.visibleCoverage = static_cast<std::uint8_t>(command.mask->visibleInside);
        }
        const raster::Bounds bounds = raster::ClipBounds(command, target.Width(), target.Height());
        // One or two vertices left over at the end are ignored: eight vertices make two triangles.
        // Writing the test as i + 2 also avoids wrapping below zero on an empty list.
        for (std::size_t i = 0; i + 2 < command.vertices.size(); i += 3) {
            const Vertex *v0 = &command.vertices[i], *v1 = &command.vertices[i + 1],
                         *v2 = &command.vertices[i + 2];
            raster::TriangleSpans spans;
            if (spans.Set(v0, v1, v2, bounds, target.Width(), target.Height())) {
                shader.Fill(spans, *v0, *v1, *v2, pixels.data(), target.Height());
            }
        }
    }
}

}  // namespace engine::testing
