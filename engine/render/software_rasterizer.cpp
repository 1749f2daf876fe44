#include "engine/render/software_rasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/mask_coverage.h"

namespace engine {
namespace {

struct Rgba {
    float r, g, b, a;
};

std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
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

class TriangleFiller {
public:
    TriangleFiller(const DrawCommand& command, Texture& target)
        : command(command),
          texture(command.texture.get()),
          width(target.Width()),
          height(target.Height()),
          pixels(target.MutablePixels()) {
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
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                Vec2 p{x + 0.5f, y + 0.5f};
                float w0 = Edge(b, c, p), w1 = Edge(c, a, p), w2 = Edge(a, b, p);
                if (w0 < 0 || w1 < 0 || w2 < 0 || (w0 == 0 && !tl0) || (w1 == 0 && !tl1) ||
                    (w2 == 0 && !tl2)) {
                    continue;
                }
                if (coverage && (*coverage)[static_cast<std::size_t>(y) * width + x] !=
                                    static_cast<std::uint8_t>(command.mask->visibleInside)) {
                    continue;
                }
                Shade(x, y, *v0, *v1, *v2, w0 / area, w1 / area, w2 / area);
            }
        }
    }

private:
    Rgba Sample(float u, float v) const {
        if (!texture) {
            return {1, 1, 1, 1};
        }
        int tw = texture->Width(), th = texture->Height();
        int tx = std::clamp(static_cast<int>(std::floor(u * tw)), 0, tw - 1);
        int ty = std::clamp(static_cast<int>(std::floor(v * th)), 0, th - 1);
        // v counts from the bottom, rows from the top.
        const std::uint8_t* t =
            texture->Pixels().data() + (static_cast<std::size_t>(th - 1 - ty) * tw + tx) * 4;
        return {t[0] / 255.0f, t[1] / 255.0f, t[2] / 255.0f, t[3] / 255.0f};
    }

    void Shade(int x, int y, const Vertex& a, const Vertex& b, const Vertex& c, float la, float lb,
               float lc) {
        float u = a.uv.x * la + b.uv.x * lb + c.uv.x * lc;
        float v = a.uv.y * la + b.uv.y * lb + c.uv.y * lc;
        Rgba s = Sample(u, v);
        const Color& add = command.addColor;
        s.r = std::min(1.0f, s.r + add.r);
        s.g = std::min(1.0f, s.g + add.g);
        s.b = std::min(1.0f, s.b + add.b);
        s.r *= a.color.r * la + b.color.r * lb + c.color.r * lc;
        s.g *= a.color.g * la + b.color.g * lb + c.color.g * lc;
        s.b *= a.color.b * la + b.color.b * lb + c.color.b * lc;
        s.a *= a.color.a * la + b.color.a * lb + c.color.a * lc;
        if (command.greyscale > 0) {
            float grey = 0.299f * s.r + 0.587f * s.g + 0.114f * s.b;
            float k = std::min(1.0f, command.greyscale);
            s.r += (grey - s.r) * k;
            s.g += (grey - s.g) * k;
            s.b += (grey - s.b) * k;
        }
        s.a = std::clamp(s.a, 0.0f, 1.0f);
        if (s.a <= 0) {
            return;
        }
        std::uint8_t* d =
            pixels.data() + (static_cast<std::size_t>(height - 1 - y) * width + x) * 4;
        float keep = 1 - s.a;
        d[0] = ToByte(s.r * s.a + d[0] / 255.0f * keep);
        d[1] = ToByte(s.g * s.a + d[1] / 255.0f * keep);
        d[2] = ToByte(s.b * s.a + d[2] / 255.0f * keep);
        d[3] = ToByte(s.a + d[3] / 255.0f * keep);
    }

    const DrawCommand& command;
    const Texture* texture;
    int width, height;
    std::vector<std::uint8_t>& pixels;
    int clipX0, clipY0, clipX1, clipY1;

public:
    const std::vector<std::uint8_t>* coverage = nullptr;  // of command.mask, row 0 at the bottom
};

}  // namespace

void Rasterize(const DrawList& list, Texture& target) {
    auto& pixels = target.MutablePixels();
    const std::uint8_t clear[4] = {ToByte(list.clearColor.r), ToByte(list.clearColor.g),
                                   ToByte(list.clearColor.b), ToByte(list.clearColor.a)};
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        std::copy(clear, clear + 4, pixels.begin() + static_cast<std::ptrdiff_t>(i));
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
        }
        for (std::size_t i = 0; i + 2 < command.vertices.size(); i += 3) {
            filler.Fill(&command.vertices[i], &command.vertices[i + 1], &command.vertices[i + 2]);
        }
    }
}

}  // namespace engine
