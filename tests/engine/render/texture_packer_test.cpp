/*
 * Packs small generated textures with PackTextures and checks the atlas size, the returned rects
 * and the pixels under them. Filled marks each texture with its own red value, and InPixels and
 * RedAt lead from a returned rect back to atlas texels, so a misplaced or flipped texture shows up
 * as a wrong colour. The remaining tests pin what is refused with RenderError and how a zero-sized
 * texture is treated.
 */
#include "engine/render/texture_packer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/render_error.h"

namespace engine {
namespace {

// A texture whose top row is `top` and whose other rows are `rest`, to tell orientation apart.
TexturePtr Filled(int w, int h, std::uint8_t rest, std::uint8_t top) {
    auto t = std::make_shared<Texture>(w, h);
    auto& p = t->MutablePixels();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Four bytes per texel, rows stored one after another. Row 0 is the top of the
            // picture, which is why only y == 0 gets the `top` colour.
            std::uint8_t* px = p.data() + (static_cast<std::size_t>(y) * w + x) * 4;
            px[0] = y == 0 ? top : rest;
            px[1] = px[2] = 0;
            px[3] = 255;
        }
    }
    return t;
}

// Red channel of the atlas texel at (x, y) counted from its lower-left corner.
std::uint8_t RedAt(const Texture& atlas, int x, int y) {
    // Pixels are stored top row first while rects count from the bottom, so the row is flipped: in
    // an atlas 64 high, y = 0 reads stored row 63.
    return atlas
        .Pixels()[(static_cast<std::size_t>(atlas.Height() - 1 - y) * atlas.Width() + x) * 4];
}

struct PixelRect {
    int x, y, w, h;
};

// Rects come as fractions of the atlas: a width of 0.5 in an atlas 128 wide is 64 texels.
// Rounding, not truncating, keeps a float a hair under a whole number from losing a texel.
PixelRect InPixels(const Rect& r, const Texture& atlas) {
    return {static_cast<int>(std::lround(r.x * atlas.Width())),
            static_cast<int>(std::lround(r.y * atlas.Height())),
            static_cast<int>(std::lround(r.width * atlas.Width())),
            static_cast<int>(std::lround(r.height * atlas.Height()))};
}

TEST(TexturePacker, PlacesEveryTextureWithoutOverlapInInputOrder) {
    // `start` and `largest` bound the atlas side; atlasW and atlasH are the size expected. Two
    // 64x64 textures overfill 64x64, so the width doubles first. Five 40x40 need 128x128, because
    // 128x64 has room for only one row of three. The 24 blocks fit 1024x1024, five to a row. The
    // exactly full case has 2048 + 1024 + 1024 = 4096 texels, all of 64x64, so any padding would
    // break it.
    const struct {
        const char* what;
        std::vector<std::pair<int, int>> sizes;
        int start, largest;
        int atlasW, atlasH;
    } kCases[] = {
        {"all fit at the start", {{100, 100}, {300, 80}, {20, 500}}, 1024, 2048, 1024, 1024},
        {"blocks of a play", std::vector<std::pair<int, int>>(24, {200, 200}), 1024, 2048, 1024,
         1024},
        {"grows wider first", {{64, 64}, {64, 64}}, 64, 256, 128, 64},
        {"grows to the largest",
         {{40, 40}, {40, 40}, {40, 40}, {40, 40}, {40, 40}},
         64,
         128,
         128,
         128},
        {"exactly full, no gap", {{32, 64}, {32, 32}, {32, 32}}, 64, 64, 64, 64},
        {"mixed heights", {{10, 30}, {50, 5}, {30, 30}, {5, 60}, {64, 2}, {2, 2}}, 64, 64, 64, 64},
        {"nothing to pack", {}, 64, 128, 64, 64},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        std::vector<TexturePtr> textures;
        for (std::size_t i = 0; i < c.sizes.size(); ++i) {
            // Red is index + 1, at most 24 here, so it can't be mistaken for the 200 of the top
            // row. The sizes above are at least two rows high; a single row would have no `rest`
            // colour to find at the bottom.
            textures.push_back(
                Filled(c.sizes[i].first, c.sizes[i].second, static_cast<std::uint8_t>(i + 1), 200));
        }
        PackedTextures packed = PackTextures(textures, c.start, c.largest, "atlas");
        const Texture& atlas = *packed.atlas;
        EXPECT_EQ(atlas.Width(), c.atlasW);
        EXPECT_EQ(atlas.Height(), c.atlasH);
        EXPECT_EQ(atlas.Name(), "atlas");
        ASSERT_EQ(packed.rects.size(), textures.size());
        std::vector<PixelRect> placed;
        for (std::size_t i = 0; i < textures.size(); ++i) {
            PixelRect r = InPixels(packed.rects[i], atlas);
            EXPECT_EQ(r.w, textures[i]->Width()) << i;
            EXPECT_EQ(r.h, textures[i]->Height()) << i;
            EXPECT_GE(r.x, 0);
            EXPECT_GE(r.y, 0);
            EXPECT_LE(r.x + r.w, atlas.Width());
            EXPECT_LE(r.y + r.h, atlas.Height());
            // The rect names this texture's pixels: its own colour below, its top row on top.
            EXPECT_EQ(RedAt(atlas, r.x, r.y), i + 1) << i;
            // The last texel inside the rect is one less than its far edge, on both axes.
            EXPECT_EQ(RedAt(atlas, r.x + r.w - 1, r.y + r.h - 1), 200) << i;
            for (const PixelRect& o : placed) {
                // Touching edges count as apart, hence <= and not <: a texture ending at x = 32
                // may have a neighbour starting at 32.
                bool apart =
                    r.x + r.w <= o.x || o.x + o.w <= r.x || r.y + r.h <= o.y || o.y + o.h <= r.y;
                EXPECT_TRUE(apart) << "texture " << i << " overlaps an earlier one";
            }
            placed.push_back(r);
        }
    }
}

TEST(TexturePacker, RefusesWhatDoesNotFitTheLargestSize) {
    // The single textures are one texel over the limit of 128. Four 64x64 squares fill 128x128, so
    // the fifth has nowhere to go.
    const struct {
        const char* what;
        std::vector<std::pair<int, int>> sizes;
    } kCases[] = {
        {"one too wide", {{129, 10}}},
        {"one too tall", {{10, 129}}},
        {"five quarters", std::vector<std::pair<int, int>>(5, {64, 64})},
    };
    for (const auto& c : kCases) {
        std::vector<TexturePtr> textures;
        for (auto [w, h] : c.sizes) {
            textures.push_back(Filled(w, h, 1, 1));
        }
        EXPECT_THROW(PackTextures(textures, 64, 128), RenderError) << c.what;
    }
}

TEST(TexturePacker, RefusesBadArguments) {
    std::vector<TexturePtr> one{Filled(4, 4, 1, 1)};
    // The start size must be positive and no larger than the largest size.
    EXPECT_THROW(PackTextures(one, 0, 64), RenderError);
    EXPECT_THROW(PackTextures(one, 128, 64), RenderError);
    // The null comes second, so checking only the first texture would not be enough.
    std::vector<TexturePtr> missing{Filled(4, 4, 1, 1), nullptr};
    EXPECT_THROW(PackTextures(missing, 64, 64), RenderError);
}

TEST(TexturePacker, EmptyTexturesGetEmptyRects) {
    // The second texture needs the whole 64x64 atlas, so packing succeeds only if the empty one
    // takes up no room.
    std::vector<TexturePtr> textures{std::make_shared<Texture>(0, 0), Filled(64, 64, 7, 7)};
    PackedTextures packed = PackTextures(textures, 64, 64);
    // Only the size of the empty rect is pinned, not its position.
    EXPECT_EQ(packed.rects[0].width, 0);
    EXPECT_EQ(packed.rects[0].height, 0);
    EXPECT_EQ(packed.rects[1], (Rect{0, 0, 1, 1}));
}

}  // namespace
}  // namespace engine
