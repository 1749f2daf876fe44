#include "engine/render/software_rasterizer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

#include "engine/render/mask_coverage.h"
#include "engine/render/raster_triangle.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

using raster::kUnit;
using raster::Rgba;
using raster::SameColor;
using raster::ToByte;

// Pixels of a row shaded together: their weights, texel indices and colours are computed a
// whole run at a time in plain loops the compiler turns into vector code. Each lane does the
// same float operations in the same order as one pixel on its own would, so the bytes match.
constexpr int kRun = 64;

// An RGBA pixel's alpha byte, all ones, in a word read from its four bytes.
constexpr std::uint32_t kOpaqueAlphaWord =
    std::endian::native == std::endian::little ? 0xff000000u : 0x000000ffu;

// A value per byte of a channel.
using ChannelTable = std::array<float, 256>;

// A pixel's red, green, blue and alpha as one vector (GCC and Clang vector extensions, SSE or
// NEON underneath); each lane's operation is the scalar one, rounded alike.
using Channels = float __attribute__((vector_size(16)));
using ChannelInts = std::int32_t __attribute__((vector_size(16)));
using ChannelBytes = std::uint8_t __attribute__((vector_size(4)));

Channels Of(const Color& c) {
    return Channels{c.r, c.g, c.b, c.a};
}

// The target's bytes as floats.
Channels Unit(const std::uint8_t* d) {
    return Channels{kUnit[d[0]], kUnit[d[1]], kUnit[d[2]], kUnit[d[3]]};
}

// ToByte on each lane.
void StoreBytes(Channels v, std::uint8_t* d) {
    const Channels zero{}, one{1, 1, 1, 1};
    v = zero < v ? v : zero;  // NaN reads as 0
    v = one < v ? one : v;
    const ChannelInts ints = __builtin_convertvector(v * 255.0f + 0.5f, ChannelInts);
#if defined(__SSE2__)
    // The lanes hold 0–255, so the saturating packs keep them as they are.
    const __m128i words = _mm_packs_epi32(reinterpret_cast<__m128i>(ints), _mm_setzero_si128());
    const std::int32_t bytes = _mm_cvtsi128_si32(_mm_packus_epi16(words, words));
#else
    const ChannelBytes bytes = __builtin_convertvector(ints, ChannelBytes);
#endif
    std::memcpy(d, &bytes, 4);
}

class TriangleFiller : raster::Shading {
public:
    TriangleFiller(const DrawCommand& command, Texture& target)
        : Shading(command),
          width(target.Width()),
          height(target.Height()),
          pixels(target.MutablePixels().data()),
          bounds(raster::ClipBounds(command, width, height)) {}

    void Fill(const Vertex* v0, const Vertex* v1, const Vertex* v2) {
        raster::TriangleSpans spans;
        if (!spans.Set(v0, v1, v2, bounds, width, height)) {
            return;
        }
        const bool flat = SameColor(v0->color, v1->color) && SameColor(v0->color, v2->color);
        if (flat && !texels) {
            FillPlain(spans, Finish(plain, v0->color));
        } else if (flat) {
            FillTextured(spans, *v0, *v1, *v2);
        } else {
            FillBlended(spans, *v0, *v1, *v2);
        }
    }

    const std::vector<std::uint8_t>* coverage = nullptr;  // of command.mask, row 0 at the bottom
    std::uint8_t visibleCoverage = 1;                     // the coverage value that is drawn

private:
    // What a pixel of a single-coloured textured triangle does, by its texel's alpha byte:
    // nothing, take the texel's colour bytes as they are, take them through the opaque
    // tables, or blend.
    enum class Kind : std::uint8_t { Hidden, Copied, Opaque, Blended };

    // The sampled colour times the vertex colour, toned towards grey.
    Rgba Finish(Rgba s, const Color& tint) const {
        s.r *= tint.r, s.g *= tint.g, s.b *= tint.b, s.a *= tint.a;
        return raster::Toned(s, grey);
    }

    // Calls pixel(i, d) for the target pixel d of each column x + i of [x, x + n) in row y
    // that the mask lets through.
    template <class Pixel>
    void EachDrawn(int y, int x, int n, Pixel&& pixel) const {
        std::uint8_t* d = pixels + (static_cast<std::size_t>(height - 1 - y) * width + x) * 4;
        const std::uint8_t* covered =
            coverage ? coverage->data() + static_cast<std::size_t>(y) * width + x : nullptr;
        const std::uint8_t visible = visibleCoverage;
        for (int i = 0; i < n; ++i, d += 4) {
            if (!covered || covered[i] == visible) {
                pixel(i, d);
            }
        }
    }

    // A texel through the tinted tables.
    Channels TintedTexel(const std::uint8_t* t) const {
        return Channels{tinted[0][t[0]], tinted[1][t[1]], tinted[2][t[2]], tinted[3][t[3]]};
    }

    // raster::Toned and raster::BlendOver, a pixel's channels at once.
    static Channels Toned(Channels s, float grey) {
        if (grey > 0) {
            const float luma = 0.299f * s[0] + 0.587f * s[1] + 0.114f * s[2];
            const float alpha = s[3];
            s += (luma - s) * grey;
            s[3] = alpha;
        }
        return s;
    }
    static void BlendOver(Channels s, std::uint8_t* d) {
        const float alpha = s[3];
        if (!(alpha > 0)) {
            return;
        }
        // Alpha blends as a channel whose colour is 1.
        s[3] = 1;
        if (!(alpha >= 1)) {
            s = s * alpha + Unit(d) * (1 - alpha);
        }
        StoreBytes(s, d);
    }

    // Calls run(y, x, n, weights) for each run of at most kRun centres inside; weights[e][i]
    // is the barycentric weight of vertex e at the centre of column x + i.
    template <class Run>
    void Runs(const raster::TriangleSpans& spans, Run&& run) const {
        spans.Rows([&](int y, int from, int to, const float* terms) {
            for (int x = from; x < to; x += kRun) {
                const int n = std::min(kRun, to - x);
                alignas(16) float weights[3][kRun];
                for (int e = 0; e < 3; ++e) {
                    const raster::TriangleSpans::Side side = spans.sides[e];
                    const float term = terms[e], area = spans.area;
                    float* out = weights[e];
                    for (int i = 0; i < n; ++i) {
                        out[i] = side.At(term, static_cast<float>(x + i) + 0.5f) / area;
                    }
                }
                run(y, x, n, weights);
            }
        });
    }

    // Runs, with the nearest texel of each centre in place of its weights. The vertex
    // kSkipped (3: none) has uv 0 and a finite weight at every centre, so its term of each sum
    // is a zero, which changes no sum but perhaps the sign of a zero one, and so no cell; its
    // division is left out.
    template <int kSkipped, class Run>
    void Cells(const raster::TriangleSpans& spans, const Vertex& a, const Vertex& b,
               const Vertex& c, Run&& run) const {
        const TexelMapping mapping = Mapping(a, b, c);
        const raster::TriangleSpans::Side s0 = spans.sides[0], s1 = spans.sides[1],
                                          s2 = spans.sides[2];
        const float area = spans.area;
        spans.Rows([&](int y, int from, int to, const float* terms) {
            const float t0 = terms[0], t1 = terms[1], t2 = terms[2];
            for (int x = from; x < to; x += kRun) {
                const int n = std::min(kRun, to - x);
                alignas(16) std::int32_t columns[kRun], rows[kRun];
                for (int i = 0; i < n; ++i) {
                    const float px = static_cast<float>(x + i) + 0.5f;
                    const float la = kSkipped == 0 ? 0.0f : s0.At(t0, px) / area;
                    const float lb = kSkipped == 1 ? 0.0f : s1.At(t1, px) / area;
                    const float lc = kSkipped == 2 ? 0.0f : s2.At(t2, px) / area;
                    mapping.Cell(la, lb, lc, columns[i], rows[i]);
                }
                run(y, x, n, columns, rows);
            }
        });
    }

    // Where a triangle's weights fall on the texture.
    struct TexelMapping {
        Vec2 ua, ub, uc;
        float w, h, wMax, hMax;

        // The column and row of the nearest texel (edges clamped; NaN reads as the first);
        // v counts from the bottom.
        void Cell(float la, float lb, float lc, std::int32_t& column, std::int32_t& row) const {
            const float fu = (ua.x * la + ub.x * lb + uc.x * lc) * w;
            const float fv = (ua.y * la + ub.y * lb + uc.y * lc) * h;
            column = fu > 0 ? static_cast<std::int32_t>(std::min(fu, wMax)) : 0;
            row = fv > 0 ? static_cast<std::int32_t>(std::min(fv, hMax)) : 0;
        }
    };
    TexelMapping Mapping(const Vertex& a, const Vertex& b, const Vertex& c) const {
        return {a.uv,
                b.uv,
                c.uv,
                static_cast<float>(texWidth),
                static_cast<float>(texHeight),
                static_cast<float>(texWidth - 1),
                static_cast<float>(texHeight - 1)};
    }

    // The nearest texel for each weight triple of a run.
    void TexelCells(const Vertex& a, const Vertex& b, const Vertex& c,
                    const float (&weights)[3][kRun], int n, std::int32_t* columns,
                    std::int32_t* rows) const {
        const TexelMapping mapping = Mapping(a, b, c);
        for (int i = 0; i < n; ++i) {
            mapping.Cell(weights[0][i], weights[1][i], weights[2][i], columns[i], rows[i]);
        }
    }

    // Where the texels lie, held by value: a store through a byte pointer could change the
    // filler's own members, so a loop reading them would reload them at every pixel.
    struct TexelGrid {
        const std::uint8_t* bottom;  // texel rows count from the top
        std::ptrdiff_t stride;

        const std::uint8_t* At(std::int32_t column, std::int32_t row) const {
            return bottom - row * stride + static_cast<std::ptrdiff_t>(column) * 4;
        }
    };
    TexelGrid Grid() const {
        const std::ptrdiff_t stride = static_cast<std::ptrdiff_t>(texWidth) * 4;
        return {texels + (texHeight - 1) * stride, stride};
    }

    // One colour over the whole triangle: blending is a table per channel.
    void FillPlain(const raster::TriangleSpans& spans, Rgba s) const {
        if (!(s.a > 0)) {
            return;
        }
        if (s.a >= 1) {
            const std::uint8_t solid[4] = {ToByte(s.r), ToByte(s.g), ToByte(s.b), 255};
            spans.Rows([&](int y, int from, int to, const float*) {
                EachDrawn(y, from, to - from,
                          [&solid](int, std::uint8_t* d) { std::memcpy(d, solid, 4); });
            });
            return;
        }
        const float keep = 1 - s.a;
        std::array<std::array<std::uint8_t, 256>, 4> blend;
        for (std::size_t i = 0; i < 256; ++i) {
            blend[0][i] = ToByte(s.r * s.a + kUnit[i] * keep);
            blend[1][i] = ToByte(s.g * s.a + kUnit[i] * keep);
            blend[2][i] = ToByte(s.b * s.a + kUnit[i] * keep);
            blend[3][i] = ToByte(s.a + kUnit[i] * keep);
        }
        spans.Rows([&](int y, int from, int to, const float*) {
            EachDrawn(y, from, to - from, [&blend](int, std::uint8_t* d) {
                d[0] = blend[0][d[0]], d[1] = blend[1][d[1]], d[2] = blend[2][d[2]];
                d[3] = blend[3][d[3]];
            });
        });
    }

    // One vertex colour over a textured triangle: what each texel byte becomes is a table per
    // channel, and for opaque texels without toning so is the byte written.
    void FillTextured(const raster::TriangleSpans& spans, const Vertex& a, const Vertex& b,
                      const Vertex& c) {
        Tint(a.color);
        const TexelGrid grid = Grid();
        const float tone = grey;
        const auto each = [&](auto&& pixel) {
            return [&, pixel](int y, int x, int n, const std::int32_t* columns,
                              const std::int32_t* rows) {
                EachDrawn(y, x, n,
                          [&](int i, std::uint8_t* d) { pixel(grid.At(columns[i], rows[i]), d); });
            };
        };
        switch (SoleKind(spans)) {
            case Kind::Hidden:
                return;
            case Kind::Copied:
                // Every texel opaque and kept as it is: a word copied, its alpha set.
                return Cells(spans, a, b, c, each([](const std::uint8_t* t, std::uint8_t* d) {
                                 std::uint32_t word;
                                 std::memcpy(&word, t, 4);
                                 word |= kOpaqueAlphaWord;
                                 std::memcpy(d, &word, 4);
                             }));
            default:
                break;
        }
        auto draw = [&](int y, int x, int n, const std::int32_t* columns,
                        const std::int32_t* rows) {
            EachDrawn(y, x, n, [&](int i, std::uint8_t* d) {
                const std::uint8_t* t = grid.At(columns[i], rows[i]);
                switch (kinds[t[3]]) {
                    case Kind::Hidden:
                        break;
                    case Kind::Copied:
                        std::memcpy(d, t, 3);
                        d[3] = 255;
                        break;
                    case Kind::Opaque:
                        d[0] = opaque[0][t[0]], d[1] = opaque[1][t[1]], d[2] = opaque[2][t[2]];
                        d[3] = 255;
                        break;
                    case Kind::Blended:
                        BlendOver(Toned(TintedTexel(t), tone), d);
                        break;
                }
            });
        };
        Cells(spans, a, b, c, draw);
    }

    // A sprite's quad has a corner at uv 0 in each of its triangles.
    template <class Run>
    void Cells(const raster::TriangleSpans& spans, const Vertex& a, const Vertex& b,
               const Vertex& c, Run&& run) const {
        switch (SkippedWeight(a, b, c)) {
            case 0:
                return Cells<0>(spans, a, b, c, run);
            case 1:
                return Cells<1>(spans, a, b, c, run);
            case 2:
                return Cells<2>(spans, a, b, c, run);
            default:
                return Cells<3>(spans, a, b, c, run);
        }
    }

    // What every texel of the texture does under the tables, when that is one thing and the
    // triangle has pixels enough to pay for looking (Kind::Blended: not known).
    Kind SoleKind(const raster::TriangleSpans& spans) {
        const std::size_t texelCount = static_cast<std::size_t>(texWidth) * texHeight;
        if (!alphasSeen && spans.area / 2 < static_cast<float>(texelCount)) {
            return Kind::Blended;
        }
        if (!alphasSeen) {
            alphasSeen = true;
            alphas.fill(false);
            for (std::size_t i = 0; i < texelCount; ++i) {
                alphas[texels[i * 4 + 3]] = true;
            }
        }
        if (!soleKind) {
            std::optional<Kind> sole;
            for (std::size_t i = 0; i < 256 && sole != Kind::Blended; ++i) {
                if (alphas[i]) {
                    sole = sole.value_or(kinds[i]) == kinds[i] ? kinds[i] : Kind::Blended;
                }
            }
            soleKind = sole.value_or(Kind::Hidden);
        }
        return *soleKind;
    }

    // The first vertex at uv 0 when every vertex lies within a billion pixels of the origin
    // (3: none): then no edge value at a pixel centre overflows, and over an area of at least
    // 1e-6 every weight is finite.
    static int SkippedWeight(const Vertex& a, const Vertex& b, const Vertex& c) {
        const Vertex* vertices[3] = {&a, &b, &c};
        for (const Vertex* v : vertices) {
            if (!(std::fabs(v->position.x) <= 1e9f && std::fabs(v->position.y) <= 1e9f)) {
                return 3;
            }
        }
        for (int e = 0; e < 3; ++e) {
            if (vertices[e]->uv.x == 0 && vertices[e]->uv.y == 0) {
                return e;
            }
        }
        return 3;
    }

    // Colours that vary over the triangle: each pixel times its own. A pixel's four channels
    // go through one vector each step, as the per-pixel code takes them one at a time.
    void FillBlended(const raster::TriangleSpans& spans, const Vertex& a, const Vertex& b,
                     const Vertex& c) {
        if (texels) {
            Tint(Color::White());
        }
        const Channels ca = Of(a.color), cb = Of(b.color), cc = Of(c.color);
        const Channels sample{plain.r, plain.g, plain.b, plain.a};
        const TexelGrid grid = Grid();
        const bool textured = texels;
        const float tone = grey;
        Runs(spans, [&](int y, int x, int n, const float(&weights)[3][kRun]) {
            alignas(16) std::int32_t columns[kRun], rows[kRun];
            if (texels) {
                TexelCells(a, b, c, weights, n, columns, rows);
            }
            EachDrawn(y, x, n, [&](int i, std::uint8_t* d) {
                const Channels tint = ca * weights[0][i] + cb * weights[1][i] + cc * weights[2][i];
                const Channels s = textured ? TintedTexel(grid.At(columns[i], rows[i])) : sample;
                BlendOver(Toned(s * tint, tone), d);
            });
        });
    }

    // Fills the texel tables for a vertex colour, unless they hold it already.
    void Tint(const Color& tint) {
        if (tablesFilled && SameColor(tint, tablesTint)) {
            return;
        }
        tablesFilled = true, tablesTint = tint;
        soleKind.reset();
        const float adds[3] = {add.r, add.g, add.b}, tints[4] = {tint.r, tint.g, tint.b, tint.a};
        // A channel at a time, in loops the compiler turns into vector code: sprites of
        // several tints in one command come here at every change of tint.
        int changed = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            const float added = adds[k], times = tints[k];
            for (std::size_t i = 0; i < 256; ++i) {
                tinted[k][i] = std::min(1.0f, kUnit[i] + added) * times;
            }
            for (std::size_t i = 0; i < 256; ++i) {
                opaque[k][i] = ToByte(tinted[k][i]);
                changed |= opaque[k][i] ^ static_cast<int>(i);
            }
        }
        const bool identity = changed == 0;
        for (std::size_t i = 0; i < 256; ++i) {
            tinted[3][i] = kUnit[i] * tints[3];
        }
        for (std::size_t i = 0; i < 256; ++i) {
            const float alpha = tinted[3][i];
            kinds[i] = !(alpha > 0)            ? Kind::Hidden
                       : grey > 0 || alpha < 1 ? Kind::Blended
                       : identity              ? Kind::Copied
                                               : Kind::Opaque;
        }
    }

    int width, height;
    std::uint8_t* pixels;
    raster::Bounds bounds;
    // Per texel byte: the sampled channel (with the add colour) times tablesTint, and that
    // as the byte an opaque pixel gets.
    std::array<ChannelTable, 4> tinted;
    std::array<std::array<std::uint8_t, 256>, 3> opaque;
    std::array<Kind, 256> kinds;
    // Which alpha bytes the texture holds, once looked at, and what they all do under the
    // tables as they stand (none: not worked out).
    std::array<bool, 256> alphas;
    bool alphasSeen = false;
    std::optional<Kind> soleKind;
    Color tablesTint;
    bool tablesFilled = false;
};

}  // namespace

void Rasterize(const DrawList& list, Texture& target) {
    std::vector<std::uint8_t> coverage;
    Rasterize(list, target, coverage);
}

void Rasterize(const DrawList& list, Texture& target, std::vector<std::uint8_t>& coverage) {
    // Held in locals: a store through a byte pointer could change the vector's own pointer,
    // so the loop would reload it at every pixel.
    std::uint8_t* const pixels = target.MutablePixels().data();
    const std::size_t size = target.Pixels().size();
    const std::uint8_t clear[4] = {ToByte(list.clearColor.r), ToByte(list.clearColor.g),
                                   ToByte(list.clearColor.b), ToByte(list.clearColor.a)};
    for (std::size_t i = 0; i + 4 <= size; i += 4) {
        std::memcpy(pixels + i, clear, 4);
    }
    // Masked commands in a row mostly share one mask, or one with the same parts (each masked
    // renderer gathers its own, inside or outside): cover it once.
    const DrawMask* covered = nullptr;
    for (const DrawCommand& command : list.commands) {
        TriangleFiller filler(command, target);
        if (command.mask) {
            if (!covered || !SameCoverage(*command.mask, *covered)) {
                MaskCoverage(*command.mask, target.Width(), target.Height(), coverage);
                covered = command.mask.get();
            }
            filler.coverage = &coverage;
            filler.visibleCoverage = static_cast<std::uint8_t>(command.mask->visibleInside);
        }
        for (std::size_t i = 0; i + 2 < command.vertices.size(); i += 3) {
            filler.Fill(&command.vertices[i], &command.vertices[i + 1], &command.vertices[i + 2]);
        }
    }
}

}  // namespace engine
