#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/render/draw_list.h"

// What the software rasteriser and its per-pixel reference share: the byte conversions and
// which pixel centres a triangle covers.
namespace engine::raster {

struct Rgba {
    float r, g, b, a;
};

// Byte value / 255, so texels and target pixels turn into floats without a division.
inline constexpr std::array<float, 256> kUnit = [] {
    std::array<float, 256> table{};
    for (int i = 0; i < 256; ++i) {
        table[static_cast<std::size_t>(i)] = static_cast<float>(i) / 255.0f;
    }
    return table;
}();

// Clamped to 0–1 and rounded half up; NaN reads as 0. No libm call: this runs for every
// channel drawn.
inline std::uint8_t ToByte(float v) {
    // max(0, NaN) is 0: the comparison fails towards the first operand.
    v = std::min(std::max(0.0f, v), 1.0f);
    return static_cast<std::uint8_t>(v * 255.0f + 0.5f);
}

// Toned towards grey by `grey` (0–1), by the colour's luma.
inline Rgba Toned(Rgba s, float grey) {
    if (grey > 0) {
        const float g = 0.299f * s.r + 0.587f * s.g + 0.114f * s.b;
        s.r += (g - s.r) * grey;
        s.g += (g - s.g) * grey;
        s.b += (g - s.b) * grey;
    }
    return s;
}

// Blends a shaded colour over the target pixel d by its alpha.
inline void BlendOver(std::uint8_t* d, const Rgba& s) {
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

inline bool SameColor(const Color& a, const Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// What a command's pixels are shaded with.
struct Shading {
    explicit Shading(const DrawCommand& command)
        : add(command.addColor),
          grey(command.greyscale > 0 ? std::min(1.0f, command.greyscale) : 0) {
        const Texture* texture = command.texture.get();
        if (texture && texture->Width() > 0 && texture->Height() > 0) {
            texels = texture->Pixels().data();
            texWidth = texture->Width();
            texHeight = texture->Height();
        }
        // Without a texture every texel is white: its sum with the add colour is fixed.
        plain = {std::min(1.0f, 1 + add.r), std::min(1.0f, 1 + add.g), std::min(1.0f, 1 + add.b),
                 1};
    }

    const std::uint8_t* texels = nullptr;  // null: none, or an empty one
    int texWidth = 0, texHeight = 0;
    Color add;
    float grey;  // 0–1
    Rgba plain;  // the sample without a texture
};

// The pixels [x0, x1) × [y0, y1) (row 0 at the bottom) a command may draw.
struct Bounds {
    int x0, y0, x1, y1;
};

// The target's pixels whose centres lie in the command's clip rect.
Bounds ClipBounds(const DrawCommand& command, int width, int height);

// The pixel centres of one triangle, row by row. Edge values are twice the areas of the
// sub-triangles, so each over the whole area is a barycentric weight.
class TriangleSpans {
public:
    // One edge: its value at a column of a row, and whether that pixel centre is inside.
    struct Side {
        float k, base;
        bool topLeft;
        float At(float row, float px) const { return row - k * (px - base); }
        bool Inside(float w) const { return w > 0 || (w == 0 && topLeft); }
    };

    // False for a degenerate or broken triangle, which draws nothing. Turns a clockwise
    // triangle counter-clockwise by swapping v1 and v2.
    bool Set(const Vertex*& v0, const Vertex*& v1, const Vertex*& v2, Bounds bounds, int width,
             int height);

    // Calls row(y, from, to, rowTerms) for each row with centres inside, [from, to) being
    // them; rowTerms[e] is the row's part of edge e's value, for Side::At.
    template <class Row>
    void Rows(Row&& row) const {
        for (int y = y0; y < y1; ++y) {
            float terms[3];
            int from, to;
            Span(y, terms, from, to);
            if (from < to) {
                row(y, from, to, static_cast<const float*>(terms));
            }
        }
    }

    Side sides[3];
    float area = 0;

private:
    void Span(int y, float* terms, int& from, int& to) const;

    Vec2 a, b, c;
    // Where each edge crosses a row, near enough to start the search for a run's ends: the
    // column at row y is about cross[e] + slope[e] * y.
    float cross[3] = {}, slope[3] = {};
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
};

}  // namespace engine::raster
