/*
 * Draws small frames on a 64 × 64 screen with the software backend and checks the pixels that come
 * out. Quad, Texture2x2 and TestFrame build draw lists by hand; Present turns a list into a frame,
 * which PixelAt, Frame and SaveScreenshot then read, so Present has to come first. Pixel
 * coordinates count from the lower-left corner, while texture bytes run from the top row down.
 * Further tests look at edges shared by triangles and at geometry that cannot be drawn properly.
 */
#include "engine/render/software_backend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/render/render_error.h"
#include "engine/render/screen.h"
#include "engine/render/texture_codec.h"

namespace engine {
namespace {

// Two triangles, tl-tr-br and br-bl-tl, meet along the diagonal from the lower right to the upper
// left. v is 1 at the upper edge, so the first row of a texture's bytes shows at the top.
DrawCommand Quad(Rect r, Color color, TexturePtr texture = nullptr) {
    Vertex bl{{r.x, r.y}, {0, 0}, color}, br{{r.XMax(), r.y}, {1, 0}, color};
    Vertex tr{{r.XMax(), r.YMax()}, {1, 1}, color}, tl{{r.x, r.YMax()}, {0, 1}, color};
    DrawCommand c;
    c.texture = std::move(texture);
    c.vertices = {tl, tr, br, br, bl, tl};
    return c;
}

TexturePtr Texture2x2() {
    // Rows from the top: green, blue / white, clear.
    auto t = std::make_shared<Texture>(2, 2);
    t->MutablePixels() = {0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255, 0, 0, 0, 0};
    return t;
}

class SoftwareBackendTest : public ::testing::Test {
protected:
    // The backend member is built before this body runs, while the earlier size still holds, so
    // the 64 × 64 frame asserted below has to get its size later than that. The size is static
    // state, which is why the destructor sets 640 × 1136 again for the tests that follow.
    SoftwareBackendTest() { Screen::SetSize(64, 64); }
    ~SoftwareBackendTest() override { Screen::SetSize(640, 1136); }

    // A small frame: each command shows one feature in its own part of the screen.
    DrawList TestFrame() {
        DrawList list;
        list.clearColor = {0, 0, 0.2f, 1};
        list.commands.push_back(Quad({0, 0, 32, 32}, {1, 0, 0, 1}));
        // Comes after the red quad it overlaps, so that at (20, 20) its white texel has to win.
        list.commands.push_back(Quad({16, 16, 32, 32}, Color::White(), Texture2x2()));
        // Its shared diagonal (x + y = 104) crosses the clip rect.
        DrawCommand veil = Quad({40, 40, 24, 24}, {1, 1, 1, 0.25f});
        veil.clip = Rect{48, 48, 16, 16};
        list.commands.push_back(veil);
        DrawCommand toned = Quad({0, 48, 16, 16}, {0, 1, 0, 1});
        toned.greyscale = 1;
        list.commands.push_back(toned);
        auto dark = std::make_shared<Texture>(1, 1);
        dark->MutablePixels() = {51, 51, 51, 255};
        DrawCommand flashed = Quad({48, 0, 16, 16}, Color::White(), dark);
        flashed.addColor = {0.4f, 0, 0, 0};
        list.commands.push_back(flashed);
        return list;
    }

    SoftwareBackend backend;
};

TEST_F(SoftwareBackendTest, RasterisesColoursTexturesClipsAndEffects) {
    backend.Present(TestFrame());
    ASSERT_EQ(backend.Frame().Width(), 64);
    ASSERT_EQ(backend.Frame().Height(), 64);
    auto byte = [](float v) { return static_cast<int>(std::lround(v * 255)); };
    // The veil lays a quarter of white over the clear colour: red 0.25 × 255 = 63.75, rounded to
    // 64, and blue 0.75 × 51 + 63.75 = 102. Pixels (50, 53) and (52, 51) have their centres
    // exactly on x + y = 104; drawn by both triangles, their red would be about 112. Greyscale
    // turns full green into 0.587 × 255, about 150, and the flash lifts red from 51 by 0.4 × 255 =
    // 102 to 153.
    const struct {
        const char* what;
        int x, y;
        int r, g, b, a;
    } kCases[] = {
        {"clear colour", 2, 40, 0, 0, 51, 255},
        {"plain quad", 4, 4, 255, 0, 0, 255},
        {"texel top-left", 20, 44, 0, 255, 0, 255},
        {"texel top-right", 44, 44, 0, 0, 255, 255},
        {"texel bottom-left over red", 20, 20, 255, 255, 255, 255},
        {"clear texel", 36, 20, 0, 0, 51, 255},
        {"veil inside the clip", 60, 52, 64, 64, 102, 255},
        {"veil on its diagonal, blended once", 50, 53, 64, 64, 102, 255},
        {"veil on its diagonal, other side", 52, 51, 64, 64, 102, 255},
        {"veil clipped away", 40, 40, 0, 0, 255, 255},
        {"greyscale green", 8, 56, 150, 150, 150, 255},
        {"add colour", 56, 8, 153, 51, 51, 255},
    };
    for (const auto& c : kCases) {
        Color p = backend.PixelAt(c.x, c.y);
        EXPECT_EQ(byte(p.r), c.r) << c.what;
        EXPECT_EQ(byte(p.g), c.g) << c.what;
        EXPECT_EQ(byte(p.b), c.b) << c.what;
        EXPECT_EQ(byte(p.a), c.a) << c.what;
    }
    // The quad's edges land on pixel boundaries: nothing bleeds past them.
    EXPECT_EQ(byte(backend.PixelAt(32, 4).r), 0);
    // Column 31 has its centre at 31.5, inside the quad's 0 to 32, and is the last one filled.
    EXPECT_EQ(byte(backend.PixelAt(31, 4).r), 255);
    EXPECT_THROW(backend.PixelAt(64, 0), RenderError);
}

TEST_F(SoftwareBackendTest, ScreenshotIsAPngOfTheFrame) {
    auto path = std::filesystem::temp_directory_path() / "zavel_software_backend_test.png";
    EXPECT_THROW(backend.SaveScreenshot(path.string()), RenderError);  // nothing drawn yet
    backend.Present(TestFrame());
    backend.SaveScreenshot(path.string());
    std::vector<std::uint8_t> bytes(std::filesystem::file_size(path));
    std::FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(std::fread(bytes.data(), 1, bytes.size(), file), bytes.size());
    std::fclose(file);
    std::filesystem::remove(path);
    // Compared byte for byte, so saving and decoding must keep the row order and the channels and
    // lose nothing.
    EXPECT_EQ(DecodeTexture(bytes)->Pixels(), backend.Frame().Pixels());
}

// A fan of slanted triangles around an off-grid centre, half transparent over black: every
// pixel well inside is blended exactly once, none well outside at all, whatever the slopes of
// the shared edges. Plain and textured triangles take different paths through the rasteriser.
TEST_F(SoftwareBackendTest, AFanOfTrianglesBlendsEveryInnerPixelOnce) {
    constexpr int kCorners = 11;
    const Vec2 centre{31.3f, 30.7f};
    std::vector<Vec2> corners;
    // The corners go anticlockwise with y up, which makes the signed distances below positive
    // inside. Radii of 27 and 25 keep the fan on the screen: x from about 4 to 58, y from about 6
    // to 56.
    for (int i = 0; i < kCorners; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / kCorners + 0.1f;
        corners.push_back({centre.x + 27 * std::cos(angle), centre.y + 25 * std::sin(angle)});
    }
    // A single white texel gives the same colour at any uv, so the textured pass must match the
    // plain one.
    auto white = std::make_shared<Texture>(1, 1);
    white->MutablePixels() = {255, 255, 255, 255};
    for (TexturePtr texture : {TexturePtr{}, white}) {
        SCOPED_TRACE(texture ? "textured" : "plain");
        DrawList list;
        DrawCommand fan;
        fan.texture = texture;
        const Color half{1, 1, 1, 0.5f};
        for (int i = 0; i < kCorners; ++i) {
            fan.vertices.push_back({centre, {0.5f, 0.5f}, half});
            fan.vertices.push_back({corners[i], {0.5f, 0.5f}, half});
            fan.vertices.push_back({corners[(i + 1) % kCorners], {0.5f, 0.5f}, half});
        }
        list.commands.push_back(fan);
        backend.Present(list);
        int inner = 0;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                // The signed distance of the pixel centre from the polygon's nearest edge.
                const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                float distance = 1e9f;
                for (int i = 0; i < kCorners; ++i) {
                    const Vec2 a = corners[i], b = corners[(i + 1) % kCorners];
                    const float length = std::hypot(b.x - a.x, b.y - a.y);
                    // The polygon is convex, so the smallest signed distance is positive only for
                    // points inside it.
                    distance = std::min(
                        distance, ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / length);
                }
                if (std::fabs(distance) < 1) {
                    continue;
                }
                inner += distance > 0;
                // One blend gives 0.5 and two would give 0.75; the tolerance of 0.01 takes in the
                // rounding of 127.5 to a byte.
                ASSERT_NEAR(backend.PixelAt(x, y).r, distance > 0 ? 0.5f : 0, 0.01f)
                    << x << ", " << y;
            }
        }
        // The fan covers about 2000 pixels and the skipped rim inside it some 160, so the loop
        // must have tested well over 1500 inner ones.
        EXPECT_GT(inner, 1500);
    }
}

TEST_F(SoftwareBackendTest, BrokenGeometryIsSkipped) {
    DrawList list;
    // The NaN width makes the right-hand corners NaN, and the next quad spans -1e30 to 1e30 on
    // both axes. The test asks only that nothing is thrown; it checks no pixels.
    list.commands.push_back(Quad({0, 0, NAN, 10}, Color::White()));
    list.commands.push_back(Quad({-1e30f, -1e30f, 2e30f, 2e30f}, {0, 1, 0, 1}));
    DrawCommand partial = Quad({0, 0, 8, 8}, {1, 0, 0, 1});
    partial.vertices.pop_back();  // a triangle and a stray pair of vertices
    partial.clip = Rect{NAN, 0, 4, 4};
    list.commands.push_back(partial);
    EXPECT_NO_THROW(backend.Present(list));
}

}  // namespace
}  // namespace engine
