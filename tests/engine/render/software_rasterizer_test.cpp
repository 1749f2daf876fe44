#include "engine/render/software_rasterizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <random>

#include "tests/engine/render/busy_frame.h"
#include "tests/engine/render/reference_rasterizer.h"

namespace engine {
namespace {

// Where two frames differ: the count of pixels and the first of them, so a failure says
// which primitive went astray.
void ExpectSameFrame(const Texture& fast, const Texture& reference) {
    ASSERT_EQ(fast.Pixels().size(), reference.Pixels().size());
    int differing = 0, firstX = -1, firstY = -1;
    for (std::size_t p = 0; p < fast.Pixels().size(); p += 4) {
        if (std::memcmp(&fast.Pixels()[p], &reference.Pixels()[p], 4) != 0) {
            if (differing++ == 0) {
                firstX = static_cast<int>(p / 4) % fast.Width();
                firstY = fast.Height() - 1 - static_cast<int>(p / 4) / fast.Width();
            }
        }
    }
    EXPECT_EQ(differing, 0) << "first at " << firstX << ", " << firstY << " (y up)";
}

// Triangles anywhere, of any size down to slivers, with colours flat or varying, textured
// or not, uv beyond the texture, toned, flashed and clipped: the run-at-a-time paths must
// round every one of them as the per-pixel shading does.
DrawList Scatter(int width, int height, unsigned seed) {
    std::mt19937 random(seed);
    auto uniform = [&](float lo, float hi) {
        return std::uniform_real_distribution<float>(lo, hi)(random);
    };
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    auto odd = std::make_shared<Texture>(7, 5);
    for (std::uint8_t& b : odd->MutablePixels()) {
        b = static_cast<std::uint8_t>(random());
    }
    DrawList list;
    for (int command = 0; command < 40; ++command) {
        const int kind = command % 4;
        list.Add(kind == 0 ? nullptr : odd,
                 kind == 3 ? std::optional<Rect>(Rect{uniform(0, w / 2), uniform(0, h / 2),
                                                      uniform(0, w), uniform(0, h)})
                           : std::nullopt,
                 command % 5 == 0 ? uniform(0, 1.5f) : 0,
                 command % 3 == 0 ? Color{uniform(-0.5f, 1), uniform(0, 1), uniform(0, 1), 0}
                                  : Color::Clear());
        const bool flat = command % 2 == 0;
        Color color{uniform(0, 1.2f), uniform(0, 1), uniform(0, 1), uniform(-0.2f, 1.3f)};
        for (int v = 0; v < 3 * 8; ++v) {
            if (!flat) {
                color = {uniform(0, 1.2f), uniform(0, 1), uniform(0, 1), uniform(-0.2f, 1.3f)};
            }
            const float size = v % 3 == 0 ? w / 40 : w / 2;
            const Vec2 near = list.commands.back().vertices.empty()
                                  ? Vec2{uniform(0, w), uniform(0, h)}
                                  : list.commands.back().vertices.back().position;
            list.commands.back().vertices.push_back(
                {{near.x + uniform(-size, size), near.y + uniform(-size, size)},
                 {uniform(-0.2f, 1.2f), uniform(-0.2f, 1.2f)},
                 color});
        }
    }
    return list;
}

// Masked gradients in a row, each renderer with a mask of its own: two with the same parts
// (one drawn inside, one outside), then one whose part has moved, then the first again.
DrawList MasksInARow(int width, int height) {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    auto mask = [&](float x, bool inside) {
        auto m = std::make_shared<DrawMask>();
        m->visibleInside = inside;
        const Vertex a{{x, h * 0.1f}, {0, 0}, Color::White()};
        const Vertex b{{x + w * 0.4f, h * 0.2f}, {1, 0}, Color::White()};
        const Vertex c{{x + w * 0.1f, h * 0.9f}, {0, 1}, Color::White()};
        m->parts.push_back({nullptr, {a, b, c}, 0.2f});
        return m;
    };
    DrawList list;
    const float moved[] = {0, 0, w * 0.3f, 0};
    const bool inside[] = {true, false, true, true};
    for (int i = 0; i < 4; ++i) {
        list.Add(nullptr).mask = mask(w * 0.1f + moved[i], inside[i]);
        list.commands.back().vertices = {{{0, 0}, {0, 0}, {1, 0, 0, 0.7f}},
                                         {{w, 0}, {1, 0}, {0, 1, 0, 0.5f}},
                                         {{w / 2, h}, {0, 1}, {0, 0, 1, 0.9f}}};
    }
    return list;
}

// Textures whose texels all do one thing, stretched over more pixels than they have texels:
// opaque ones kept as they are (turned, through a mask and its outside), tinted, toned or
// flashed; a wholly clear one; and, drawn last, one with a single clear texel among opaque
// ones.
DrawList OneKindTextures(int width, int height) {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    std::mt19937 random(3);
    auto texture = [&](std::uint8_t alpha) {
        auto t = std::make_shared<Texture>(9, 7);
        std::vector<std::uint8_t>& pixels = t->MutablePixels();
        for (std::size_t p = 0; p < pixels.size(); ++p) {
            pixels[p] = p % 4 == 3 ? alpha : static_cast<std::uint8_t>(random());
        }
        return t;
    };
    const TexturePtr opaque = texture(255), clear = texture(0), holed = texture(255);
    holed->MutablePixels()[4 * 20 + 3] = 0;
    const auto quad = [&](DrawCommand& command, float x0, float y0, float x1, float y1, Color color,
                          Vec2 turn = {1, 0}) {
        const Vec2 centre{(x0 + x1) / 2, (y0 + y1) / 2};
        auto at = [&](float x, float y, float u, float v) {
            const float dx = x - centre.x, dy = y - centre.y;
            return Vertex{
                {centre.x + dx * turn.x - dy * turn.y, centre.y + dx * turn.y + dy * turn.x},
                {u, v},
                color};
        };
        const Vertex bl = at(x0, y0, 0, 0), br = at(x1, y0, 1, 0), tr = at(x1, y1, 1, 1),
                     tl = at(x0, y1, 0, 1);
        command.vertices.insert(command.vertices.end(), {bl, br, tr, tr, tl, bl});
    };
    DrawList list;
    // Texel edges on pixel centres: a cell's choice there rests on the last bit.
    list.Add(opaque);
    quad(list.commands.back(), 0.5f, 0.5f, 9 * 16 + 0.5f, 7 * 16 + 0.5f, Color::White());
    list.Add(opaque);
    quad(list.commands.back(), w * 0.2f, h * 0.1f, w * 0.9f, h * 0.8f, Color::White(),
         {0.8f, 0.6f});
    list.Add(clear);
    quad(list.commands.back(), 0, 0, w, h, Color::White());
    list.Add(opaque);
    quad(list.commands.back(), w * 0.1f, 0, w * 0.6f, h * 0.6f, {0.5f, 1, 0.8f, 1});
    list.Add(opaque, std::nullopt, 0.5f, {0.2f, 0, 0.1f, 0});
    quad(list.commands.back(), w * 0.4f, h * 0.3f, w, h * 0.9f, Color::White());
    auto mask = std::make_shared<DrawMask>();
    mask->parts.push_back({nullptr,
                           {{{w * 0.1f, h * 0.1f}, {0, 0}, Color::White()},
                            {{w * 0.9f, h * 0.3f}, {1, 0}, Color::White()},
                            {{w * 0.4f, h * 0.9f}, {0, 1}, Color::White()}},
                           0.5f});
    list.Add(opaque).mask = mask;
    quad(list.commands.back(), 0, 0, w, h, Color::White(), {0.6f, -0.8f});
    auto outside = std::make_shared<DrawMask>(*mask);
    outside->visibleInside = false;
    list.Add(opaque).mask = outside;
    quad(list.commands.back(), 0, 0, w * 0.5f, h, Color::White());
    list.Add(holed);
    quad(list.commands.back(), 0, h * 0.5f, w * 0.7f, h, Color::White());
    return list;
}

TEST(SoftwareRasterizerTest, DrawsEveryPrimitiveAsThePerPixelShadingDoes) {
    const struct {
        const char* what;
        int width, height;
        DrawList list;
    } kCases[] = {
        {"busy frame", 320, 180, testing::BusyFrame(320, 180)},
        {"busy frame, odd size", 203, 117, testing::BusyFrame(203, 117)},
        {"scatter", 160, 120, Scatter(160, 120, 1)},
        {"scatter, another seed", 97, 211, Scatter(97, 211, 2)},
        {"masks in a row", 90, 70, MasksInARow(90, 70)},
        {"textures of one kind", 160, 120, OneKindTextures(160, 120)},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        Texture fast(c.width, c.height), reference(c.width, c.height);
        Rasterize(c.list, fast);
        testing::RasterizePerPixel(c.list, reference);
        ExpectSameFrame(fast, reference);
    }
}

}  // namespace
}  // namespace engine
