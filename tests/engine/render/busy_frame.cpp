/*
 * Builds one fixed draw list that depends on nothing but the width and height, so two renderers
 * can be given the same input and their pixels compared. Helpers make the textures and append
 * quads, and the main function adds commands from the background up to the deliberately broken
 * triangles. Quads go to the last command in the list, so a command must be added before its
 * quads. Nearly all positions are fractions of the screen, which keeps the layout at other sizes.
 */
#include "tests/engine/render/busy_frame.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace engine::testing {
namespace {

// Two triangles of a rectangle turned by `angle` about its centre, counter-clockwise, with
// uv over [u0, u1] × [v0, v1].
void AddQuad(DrawCommand& command, Rect r, Color color, float angle = 0, Rect uv = {0, 0, 1, 1}) {
    const Vec2 centre{r.x + r.width / 2, r.y + r.height / 2};
    const float cs = std::cos(angle), sn = std::sin(angle);
    auto at = [&](float x, float y, float u, float v) {
        // Each corner is turned as an offset from the centre, so the rectangle spins in place. The
        // uv stays with its corner, so the picture turns too.
        const float dx = x - centre.x, dy = y - centre.y;
        return Vertex{{centre.x + dx * cs - dy * sn, centre.y + dx * sn + dy * cs}, {u, v}, color};
    };
    const Vertex bl = at(r.x, r.y, uv.x, uv.y), br = at(r.XMax(), r.y, uv.XMax(), uv.y);
    const Vertex tr = at(r.XMax(), r.YMax(), uv.XMax(), uv.YMax());
    const Vertex tl = at(r.x, r.YMax(), uv.x, uv.YMax());
    // There is no index list: the corners bl and tr are written twice, once for each triangle
    // along the shared diagonal.
    command.vertices.insert(command.vertices.end(), {bl, br, tr, tr, tl, bl});
}

TexturePtr Pattern(int side) {
    auto texture = std::make_shared<Texture>(side, side);
    std::vector<std::uint8_t>& pixels = texture->MutablePixels();
    for (std::size_t p = 0; p < pixels.size(); ++p) {
        // The cast keeps the low eight bits. Byte 128 gives 4736 ^ 1 = 4737, which is stored as
        // 129.
        pixels[p] = static_cast<std::uint8_t>((p * 37) ^ (p >> 7));
    }
    // The loop above also filled the alpha bytes; this pass overwrites them, so the pattern is
    // opaque.
    for (std::size_t p = 3; p < pixels.size(); p += 4) {
        pixels[p] = 255;
    }
    return texture;
}

// A disc whose alpha falls off at its rim: clear corners, opaque middle, blended edge.
TexturePtr Disc(int side) {
    auto texture = std::make_shared<Texture>(side, side);
    std::vector<std::uint8_t>& pixels = texture->MutablePixels();
    const float half = static_cast<float>(side) / 2;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Distance from the pixel's centre to the disc's centre, in radii: near 0 in the
            // middle, 1 at the rim and above 1 in the corners.
            const float d = std::hypot(static_cast<float>(x) + 0.5f - half,
                                       static_cast<float>(y) + 0.5f - half) /
                            half;
            std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * side + x) * 4];
            p[0] = static_cast<std::uint8_t>(200 + x % 56), p[1] = static_cast<std::uint8_t>(y * 3);
            p[2] = 180;
            // Alpha stays full up to d = 5/6 and reaches zero at d = 1; at d = 0.9 it is about 0.6
            // × 255 = 153. With a side of 64 the soft edge is some five pixels wide. The clamp
            // stops the corners from going negative before the cast.
            p[3] = static_cast<std::uint8_t>(std::clamp((1.0f - d) * 6.0f, 0.0f, 1.0f) * 255);
        }
    }
    return texture;
}

// White glyph cells whose alpha traces strokes, as a font atlas holds them.
TexturePtr GlyphAtlas() {
    auto texture = std::make_shared<Texture>(128, 128);
    std::vector<std::uint8_t>& pixels = texture->MutablePixels();
    for (std::size_t p = 0; p < pixels.size(); p += 4) {
        const std::size_t x = (p / 4) % 128, y = (p / 4) / 128;
        pixels[p] = pixels[p + 1] = pixels[p + 2] = 255;
        // Every 16-pixel cell gets an upright three pixels wide at its left, a bar on row 7 and a
        // half-transparent diagonal, so glyphs mix clear, opaque and blended pixels.
        pixels[p + 3] = (x % 16 < 3 || y % 16 == 7) ? 255 : ((x + y) % 16 == 0 ? 128 : 0);
    }
    return texture;
}

}  // namespace

DrawList BusyFrame(int width, int height) {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    DrawList list;
    list.clearColor = {0.1f, 0.2f, 0.3f, 1};
    list.Add(Pattern(256));
    AddQuad(list.commands.back(), {0, 0, w, h}, Color::White());

    // The board: rows of blocks, each turned a little, in five tints.
    const TexturePtr disc = Disc(64);
    const Color tints[] = {{1, 0.4f, 0.4f, 1},
                           {0.4f, 1, 0.4f, 1},
                           Color::White(),
                           {1, 1, 0.3f, 1},
                           {0.6f, 0.5f, 1, 0.9f}};
    list.Add(disc);
    const float block = w / 22;
    // Sixteen columns by ten rows. The steps are shorter than a block, so neighbours overlap and
    // their soft edges blend over one another.
    for (int i = 0; i < 160; ++i) {
        const float x = w * 0.25f + static_cast<float>(i % 16) * block * 0.95f;
        const float y = h * 0.08f + static_cast<float>(i / 16) * block * 0.9f;
        // Sixteen columns against five tints shifts the colours by one from row to row: block 16,
        // first of the second row, takes tint 1. The angle is in radians.
        AddQuad(list.commands.back(), {x, y, block, block}, tints[i % 5],
                static_cast<float>(i) * 0.37f);
    }
    // A skill's glow: a gradient over the board, plain and textured.
    list.Add(nullptr);
    // The three corners differ in colour and alpha, so a rasteriser has to interpolate the tint
    // for each pixel.
    Vertex glow[] = {{{w * 0.2f, h * 0.1f}, {0, 0}, {1, 0, 0, 0.1f}},
                     {{w * 0.8f, h * 0.15f}, {1, 0}, {0, 1, 0, 0.5f}},
                     {{w * 0.5f, h * 0.9f}, {0.5f, 1}, {0, 0, 1, 0.3f}}};
    list.commands.back().vertices.assign(std::begin(glow), std::end(glow));
    list.Add(disc, std::nullopt, 0, {0.1f, 0.1f, 0, 0});
    for (Vertex& v : glow) {
        // Changes the local array only. The untextured glow was given its own copy of the
        // vertices, so it keeps its place and its alphas.
        v.position.x -= w * 0.15f, v.color.a = 1;
    }
    list.commands.back().vertices.assign(std::begin(glow), std::end(glow));

    // The HUD: a translucent panel, toned and flashed icons, text and clipped badges.
    list.Add(nullptr);
    AddQuad(list.commands.back(), {w * 0.02f, h * 0.6f, w * 0.2f, h * 0.35f}, {0, 0, 0, 0.6f});
    const TexturePtr icon = Pattern(64);
    for (int i = 0; i < 12; ++i) {
        const bool toned = i % 2 == 1;
        // Greyscale and added colour belong to the command, not to the vertices, so every icon
        // needs a command of its own although the texture is shared. Odd icons are toned.
        list.Add(icon, std::nullopt, toned ? 1.0f : 0.0f,
                 toned ? Color{0.2f, 0.1f, 0, 0} : Color::Clear());
        AddQuad(list.commands.back(),
                {w * 0.03f + static_cast<float>(i % 3) * w * 0.06f,
                 h * 0.62f + static_cast<float>(i / 3) * h * 0.08f, w * 0.05f, h * 0.07f},
                {1, 0.9f, 0.8f, 0.95f});
    }
    list.Add(GlyphAtlas());
    for (int i = 0; i < 600; ++i) {
        // Twenty rows of thirty glyphs. At a width of 1280 they advance 9.5 pixels but are 16
        // wide, so neighbours overlap.
        const float x = w * 0.76f + static_cast<float>(i % 30) * 9.5f * w / 1280;
        const float y = h * 0.95f - static_cast<float>(i / 30) * 22 * h / 720;
        // Walks the atlas's 8 × 8 cells: glyph 10 takes column 2, row 1, so its uv starts at
        // (0.25, 0.125).
        const float u = static_cast<float>(i % 8) / 8, v = static_cast<float>((i / 8) % 8) / 8;
        AddQuad(list.commands.back(), {x, y, 16 * w / 1280, 16 * h / 720}, {1, 0.95f, 0.7f, 1}, 0,
                {u, v, 0.125f, 0.125f});
    }
    // The clip spans 0.02h to 0.07h while the badges run from 0.01h to 0.08h, so they are cut at
    // both top and bottom. From i = 24, which starts at 0.73w, they lie wholly outside.
    list.Add(nullptr, Rect{0, h * 0.02f, w * 0.7f, h * 0.05f});
    for (int i = 0; i < 30; ++i) {
        AddQuad(list.commands.back(),
                {w * 0.01f + static_cast<float>(i) * w * 0.03f, h * 0.01f, w * 0.025f, h * 0.07f},
                {0.9f, 0.3f, 0.2f, 0.8f});
    }

    // Sprites seen through a round mask, and a veil everywhere but there.
    auto mask = std::make_shared<DrawMask>();
    mask->parts.push_back({disc, {}, 0.5f});
    // Both sides of the mask come from the height, so the disc stays round on a screen that is not
    // square.
    const float side = h * 0.3f;
    const Vertex m0{{w * 0.05f, h * 0.1f}, {0, 0}, Color::White()};
    const Vertex m1{{w * 0.05f + side, h * 0.1f}, {1, 0}, Color::White()};
    const Vertex m2{{w * 0.05f + side, h * 0.1f + side}, {1, 1}, Color::White()};
    const Vertex m3{{w * 0.05f, h * 0.1f + side}, {0, 1}, Color::White()};
    mask->parts.back().vertices = {m0, m1, m2, m2, m3, m0};
    list.Add(icon).mask = mask;
    AddQuad(list.commands.back(), {0, 0, w * 0.3f, h * 0.5f}, Color::White(), 0.2f);
    // A copy, because the sprite's command still holds the first mask; flipping the flag on that
    // one would turn the sprite inside out as well.
    auto outside = std::make_shared<DrawMask>(*mask);
    outside->visibleInside = false;
    list.Add(nullptr).mask = outside;
    AddQuad(list.commands.back(), {0, 0, w * 0.3f, h * 0.5f}, {0.2f, 0, 0.4f, 0.5f});

    // Broken triangles: each draws its part or nothing, never out of bounds.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    list.Add(disc);
    // All four triangles share one command, so a bad one must not upset those that follow it.
    list.commands.back().vertices = {
        {{w * 0.9f, h * 0.1f}, {0, 1}, Color::White()},  // clockwise
        {{w * 0.99f, h * 0.3f}, {1, 1}, Color::White()},
        {{w * 0.95f, h * 0.05f}, {1, 0}, Color::White()},
        {{0, 0}, {0, 0}, Color::White()},  // degenerate
        {{w, h}, {1, 1}, Color::White()},
        {{w / 2, h / 2}, {1, 1}, Color::White()},
        {{-1e9f, -1e9f}, {-3, 0}, Color::White()},  // far off, uv outside 0–1
        {{w * 0.12f, 0}, {4, 0}, Color::White()},
        {{0, h * 0.12f}, {0, 9}, Color::White()},
        {{nan, 0}, {0, 0}, Color::White()},  // NaN
        {{w, 0}, {1, 0}, Color::White()},
        {{w, h}, {1, 1}, Color::White()},
    };
    return list;
}

}  // namespace engine::testing
