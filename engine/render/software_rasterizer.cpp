#include "engine/render/software_rasterizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/render/mask_coverage.h"

namespace engine {
namespace {

struct Rgba {
    float r, g, b, a;
};

// Byte value / 255, so texels and target pixels turn into floats without a division.
constexpr std::array<float, 256> kUnit = [] {
    std::array<float, 256> table{};
    for (int i = 0; i < 256; ++i) {
        table[static_cast<std::size_t>(i)] = static_cast<float>(i) / 255.0f;
    }
    return table;
}();

// Clamped to 0–1 and rounded half up; NaN reads as 0. No libm call: this runs four times
// for every pixel drawn.
std::uint8_t ToByte(float v) {
    // max(0, NaN) is 0: the comparison fails towards the first operand.
    v = std::min(std::max(0.0f, v), 1.0f);
    return static_cast<std::uint8_t>(v * 255.0f + 0.5f);
}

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

bool SameColor(const Color& a, const Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

class TriangleFiller {
public:
    TriangleFiller(const DrawCommand& command, Texture& target)
        : texture(command.texture.get()),
          add(command.addColor),
          grey(command.greyscale > 0 ? std::min(1.0f, command.greyscale) : 0),
          width(target.Width()),
          height(target.Height()),
          pixels(target.MutablePixels().data()) {
        clipX0 = 0, clipY0 = 0, clipX1 = width, clipY1 = height;
        if (command.clip) {
            const Rect& c = *command.clip;
            // Pixels whose centres lie in the clip rect.
            auto edge = [](float v, int size) {
                if (std::isnan(v)) {
                    return 0;
                }
                return static_cast<int>(
                    std::clamp(std::ceil(v - 0.5f), 0.0f, static_cast<float>(size)));
            };
            clipX0 = edge(c.x, width), clipX1 = edge(c.XMax(), width);
            clipY0 = edge(c.y, height), clipY1 = edge(c.YMax(), height);
        }
        if (texture && (texture->Width() <= 0 || texture->Height() <= 0)) {
            texture = nullptr;
        }
        if (texture) {
            texels = texture->Pixels().data();
            texWidth = texture->Width();
            texHeight = texture->Height();
        }
        // Without a texture every texel is white: its sum with the add colour is fixed.
        plain = {std::min(1.0f, 1 + add.r), std::min(1.0f, 1 + add.g), std::min(1.0f, 1 + add.b),
                 1};
    }

    void Fill(const Vertex* v0, const Vertex* v1, const Vertex* v2) {
        float area = Edge(v0->position, v1->position, v2->position);
        if (!std::isfinite(area) || std::fabs(area) < 1e-6f) {
            return;
        }
        if (area < 0) {
            std::swap(v1, v2);
            area = -area;
        }
        const Vec2 a = v0->position, b = v1->position, c = v2->position;
        // Clamped as floats first: a far-off or broken vertex must not overflow the cast.
        auto column = [&](float v) {
            return static_cast<int>(std::clamp(v, -1.0f, static_cast<float>(width) + 1));
        };
        auto row = [&](float v) {
            return static_cast<int>(std::clamp(v, -1.0f, static_cast<float>(height) + 1));
        };
        int x0 = std::max(clipX0, column(std::floor(std::min({a.x, b.x, c.x}))));
        int x1 = std::min(clipX1, column(std::ceil(std::max({a.x, b.x, c.x}))));
        int y0 = std::max(clipY0, row(std::floor(std::min({a.y, b.y, c.y}))));
        int y1 = std::min(clipY1, row(std::ceil(std::max({a.y, b.y, c.y}))));
        const bool tl0 = IsTopLeft(b, c), tl1 = IsTopLeft(c, a), tl2 = IsTopLeft(a, b);
        // Every pixel centre inside, with its edge values (twice the areas of the sub-triangles).
        // One edge: its value at a column of a row, and whether that pixel centre is inside.
        struct Side {
            float k, base;
            bool topLeft;
            float At(float row, float px) const { return row - k * (px - base); }
            bool Inside(float w) const { return w > 0 || (w == 0 && topLeft); }
        };
        const Side sides[3] = {{c.y - b.y, b.x, tl0}, {a.y - c.y, c.x, tl1}, {b.y - a.y, a.x, tl2}};
        // Every pixel centre inside, with its edge values (twice the areas of the sub-triangles).
        auto scan = [&](auto&& pixel) {
            for (int y = y0; y < y1; ++y) {
                const float py = static_cast<float>(y) + 0.5f;
                // Each edge value's row term, computed as Edge does so the test matches it.
                const float rows[3] = {(c.x - b.x) * (py - b.y), (a.x - c.x) * (py - c.y),
                                       (b.x - a.x) * (py - a.y)};
                // Rounding keeps each edge value monotonic along the row, so the centres inside
                // form one run: its ends are found by bisection instead of testing every pixel.
                int from = x0, to = x1;
                for (int e = 0; e < 3 && from < to; ++e) {
                    const Side& side = sides[e];
                    auto inside = [&](int x) {
                        return side.Inside(side.At(rows[e], static_cast<float>(x) + 0.5f));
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
                std::uint8_t* line = pixels + static_cast<std::size_t>(height - 1 - y) * width * 4;
                const std::uint8_t* covered =
                    coverage ? coverage->data() + static_cast<std::size_t>(y) * width : nullptr;
                for (int x = from; x < to; ++x) {
                    if (covered && covered[x] != visibleCoverage) {
                        continue;
                    }
                    const float px = static_cast<float>(x) + 0.5f;
                    pixel(line + static_cast<std::size_t>(x) * 4, sides[0].At(rows[0], px),
                          sides[1].At(rows[1], px), sides[2].At(rows[2], px));
                }
            }
        };
        const bool flat = SameColor(v0->color, v1->color) && SameColor(v0->color, v2->color);
        if (flat && !texels) {
            // One colour over the whole triangle: blending is a table per channel.
            Rgba s = Finish(plain, v0->color);
            if (!(s.a > 0)) {
                return;
            }
            if (s.a >= 1) {
                const std::uint8_t solid[4] = {ToByte(s.r), ToByte(s.g), ToByte(s.b), 255};
                scan([&solid](std::uint8_t* d, float, float, float) { std::memcpy(d, solid, 4); });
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
            scan([&blend](std::uint8_t* d, float, float, float) {
                d[0] = blend[0][d[0]], d[1] = blend[1][d[1]], d[2] = blend[2][d[2]];
                d[3] = blend[3][d[3]];
            });
            return;
        }
        scan([&](std::uint8_t* d, float w0, float w1, float w2) {
            Shade(d, *v0, *v1, *v2, w0 / area, w1 / area, w2 / area, flat);
        });
    }

private:
    Rgba Sample(float u, float v) const {
        if (!texels) {
            return plain;
        }
        // Nearest texel, edges clamped; NaN reads as the first texel.
        const float fu = u * static_cast<float>(texWidth), fv = v * static_cast<float>(texHeight);
        const int tx =
            fu > 0 ? static_cast<int>(std::min(fu, static_cast<float>(texWidth - 1))) : 0;
        const int ty =
            fv > 0 ? static_cast<int>(std::min(fv, static_cast<float>(texHeight - 1))) : 0;
        // v counts from the bottom, rows from the top.
        const std::uint8_t* t =
            texels + (static_cast<std::size_t>(texHeight - 1 - ty) * texWidth + tx) * 4;
        return {std::min(1.0f, kUnit[t[0]] + add.r), std::min(1.0f, kUnit[t[1]] + add.g),
                std::min(1.0f, kUnit[t[2]] + add.b), kUnit[t[3]]};
    }

    // The sampled colour times the vertex colour, toned towards grey.
    Rgba Finish(Rgba s, const Color& tint) const {
        s.r *= tint.r, s.g *= tint.g, s.b *= tint.b, s.a *= tint.a;
        if (grey > 0) {
            const float g = 0.299f * s.r + 0.587f * s.g + 0.114f * s.b;
            s.r += (g - s.r) * grey;
            s.g += (g - s.g) * grey;
            s.b += (g - s.b) * grey;
        }
        return s;
    }

    void Shade(std::uint8_t* d, const Vertex& a, const Vertex& b, const Vertex& c, float la,
               float lb, float lc, bool flat) const {
        Rgba s = Sample(a.uv.x * la + b.uv.x * lb + c.uv.x * lc,
                        a.uv.y * la + b.uv.y * lb + c.uv.y * lc);
        s = Finish(s, flat ? a.color
                           : Color{a.color.r * la + b.color.r * lb + c.color.r * lc,
                                   a.color.g * la + b.color.g * lb + c.color.g * lc,
                                   a.color.b * la + b.color.b * lb + c.color.b * lc,
                                   a.color.a * la + b.color.a * lb + c.color.a * lc});
        if (!(s.a > 0)) {
            return;
        }
        if (s.a >= 1) {
            // Nothing of the target shows through.
            d[0] = ToByte(s.r), d[1] = ToByte(s.g), d[2] = ToByte(s.b), d[3] = 255;
            return;
        }
        const float keep = 1 - s.a;
        d[0] = ToByte(s.r * s.a + kUnit[d[0]] * keep);
        d[1] = ToByte(s.g * s.a + kUnit[d[1]] * keep);
        d[2] = ToByte(s.b * s.a + kUnit[d[2]] * keep);
        d[3] = ToByte(s.a + kUnit[d[3]] * keep);
    }

    const Texture* texture;
    const std::uint8_t* texels = nullptr;
    int texWidth = 0, texHeight = 0;
    Color add;
    float grey;
    Rgba plain;
    int width, height;
    std::uint8_t* pixels;
    int clipX0, clipY0, clipX1, clipY1;

public:
    const std::vector<std::uint8_t>* coverage = nullptr;  // of command.mask, row 0 at the bottom
    std::uint8_t visibleCoverage = 1;                     // the coverage value that is drawn
};

}  // namespace

void Rasterize(const DrawList& list, Texture& target) {
    auto& pixels = target.MutablePixels();
    const std::uint8_t clear[4] = {ToByte(list.clearColor.r), ToByte(list.clearColor.g),
                                   ToByte(list.clearColor.b), ToByte(list.clearColor.a)};
    for (std::size_t i = 0; i + 4 <= pixels.size(); i += 4) {
        std::memcpy(pixels.data() + i, clear, 4);
    }
    // Masked commands in a row mostly share one mask: cover it once.
    const DrawMask* covered = nullptr;
    std::vector<std::uint8_t> coverage;
    for (const DrawCommand& command : list.commands) {
        TriangleFiller filler(command, target);
        if (command.mask) {
            if (command.mask.get() != covered) {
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
