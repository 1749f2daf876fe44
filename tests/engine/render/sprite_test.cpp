/*
 * Checks that creating a sprite fills in the whole texture, a centred pivot, a scale of 100 and
 * the texture's name when only a texture is given, keeps explicit values as they are, and throws
 * RenderError on bad input.
 */
#include "engine/render/sprite.h"

#include <gtest/gtest.h>

#include "engine/render/render_error.h"

namespace engine {
namespace {

TEST(Sprite, WholeTextureSpriteIsCentredAtDefaultScale) {
    auto texture = std::make_shared<Texture>(64, 32, "banner");
    SpritePtr sprite = CreateSprite(texture);
    EXPECT_EQ(sprite->texture, texture);
    EXPECT_EQ(sprite->rect, (Rect{0, 0, 64, 32}));
    EXPECT_EQ(sprite->pivot, (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(sprite->pixelsPerUnit, 100);
    EXPECT_EQ(sprite->name, "banner");
}

TEST(Sprite, SubRectKeepsItsPivot) {
    auto texture = std::make_shared<Texture>(64, 64);
    SpritePtr sprite = CreateSprite(texture, {16, 8, 32, 48}, {0, 1}, 50, "cut");
    EXPECT_EQ(sprite->rect, (Rect{16, 8, 32, 48}));
    EXPECT_EQ(sprite->pivot, (Vec2{0, 1}));
    EXPECT_EQ(sprite->pixelsPerUnit, 50);
    EXPECT_EQ(sprite->name, "cut");
}

TEST(Sprite, BadInputIsRefused) {
    auto texture = std::make_shared<Texture>(64, 64);
    // Against a 64×64 texture these fail in turn by a negative x, a width of 65, a right edge at
    // 60 + 5 = 65 and a negative width. The third has a small size, so checking width and height
    // alone would let it through.
    const Rect kOutside[] = {{-1, 0, 10, 10}, {0, 0, 65, 10}, {60, 60, 5, 4}, {0, 0, -1, 4}};
    for (Rect r : kOutside) {
        EXPECT_THROW(CreateSprite(texture, r, {0.5f, 0.5f}), RenderError)
            << r.x << "," << r.y << " " << r.width << "x" << r.height;
    }
    EXPECT_THROW(CreateSprite(nullptr), RenderError);
    EXPECT_THROW(CreateSprite(texture, {0, 0, 8, 8}, {0, 0}, 0), RenderError);
    EXPECT_NO_THROW(CreateSprite(texture, {0, 0, 64, 64}, {0, 0}));
}

}  // namespace
}  // namespace engine
