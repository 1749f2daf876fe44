/*
 * Checks the geometry, colour and draw order of lines through the draw list that a frame produces.
 * Each test builds scene objects, sets up their renderers, calls Frame() and then inspects the
 * commands and their vertices. Expected points are written in world units and mapped by Screen(),
 * so the numbers can be worked out by hand. The last test mixes lines with trails and sprites to
 * check that they share one sorting order.
 */
#include "engine/effects/line_renderer.h"

#include <gtest/gtest.h>

#include "effects_fixture.h"
#include "engine/effects/trail_renderer.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

class LineTest : public ::testing::Test, public EffectsFixture {};

// Compares each axis on its own, with a tolerance that absorbs float rounding from the width and
// screen arithmetic.
void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST_F(LineTest, ASegmentIsAQuadAsWideAsEachEndAcrossItsDirection) {
    auto* line = SceneObject::Create("line")->AddComponent<LineRenderer>();
    line->SetPositions(std::vector<Vec3>{{-2, 0, 0}, {2, 0, 0}, {2, 2, 0}});
    line->SetWidths(1, 0.5f);
    line->SetColors({1, 0, 0, 1}, {0, 0, 1, 0});
    const DrawList& list = Frame();
    ASSERT_EQ(list.commands.size(), 1u);
    const auto& v = list.commands[0].vertices;
    // Three points make two segments of six vertices each, so the second segment starts at v[6].
    ASSERT_EQ(v.size(), 12u);
    // Along +x: across is +y. Widths 1 → 0.75 → 0.5 over the three points.
    ExpectNear(v[0].position, Screen({-2, -0.5f}));
    // Width and colour go by point index, not by length: the middle point lies 4 of 6 units along,
    // yet gets exactly half, 0.75, which is 0.375 to either side.
    ExpectNear(v[1].position, Screen({2, -0.375f}));
    ExpectNear(v[2].position, Screen({2, 0.375f}));
    ExpectNear(v[4].position, Screen({-2, 0.5f}));
    // Along +y: across is −x.
    ExpectNear(v[6].position, Screen({2.375f, 0}));
    // The end width is 0.5, so the corner lies 0.25 to the −x side of x = 2, at 1.75.
    ExpectNear(v[8].position, Screen({1.75f, 2}));
    EXPECT_EQ(v[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(v[1].color, (Color{0.5f, 0, 0.5f, 0.5f}));
    EXPECT_EQ(v[8].color, (Color{0, 0, 1, 0}));
}

TEST_F(LineTest, LocalPositionsFollowTheObjectAndShortLinesDrawNothing) {
    auto* line = SceneObject::Create("line")->AddComponent<LineRenderer>();
    line->SetUseWorldSpace(false);
    line->Owner().GetTransform().SetPosition({1, 1, 0});
    // Point 0 is never set and has to start at the local origin, which the object's position then
    // moves to (1, 1).
    line->SetPositionCount(2);
    line->SetPosition(1, {0, 2, 0});
    const DrawList& list = Frame();
    ASSERT_EQ(list.commands.size(), 1u);
    // The line runs along +y, so its first corner lies to the +x side by half the default width: 1
    // + 0.1 / 2 = 1.05.
    ExpectNear(list.commands[0].vertices[0].position, Screen({1.05f, 1}));
    line->SetPositionCount(1);
    EXPECT_TRUE(Frame().commands.empty());
    line->SetPositionCount(2);
    line->SetPosition(1, {0, 0, 0});  // no length
    // Two coinciding points still yield a command, only without vertices, whereas a single point
    // yields no command at all.
    EXPECT_TRUE(Frame().commands.at(0).vertices.empty());
}

TEST_F(LineTest, ASharedMaterialRecoloursEveryUserAndABlockOnlyItsOwn) {
    auto material = std::make_shared<Material>("line");
    material->SetColor("_Color", {0, 1, 0, 1});
    LineRenderer* lines[2];
    // The reference to the pointer lets the loop fill the array itself.
    for (auto*& line : lines) {
        line = SceneObject::Create("line")->AddComponent<LineRenderer>();
        line->SetPositions(std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}});
        line->SetSharedMaterial(material);
    }
    MaterialPropertyBlock fade;
    fade.SetFloat("_Alpha", 0.5f);
    fade.SetColor("_AddColor", {1, 0, 0, 0.5f});
    lines[1]->SetPropertyBlock(fade);
    // Changed only after both lines hold the material and the block is set, so the blue seen below
    // proves that the colour is read at draw time and not when the material is assigned.
    material->SetColor("_Color", {0, 0, 1, 1});
    const DrawList& list = Frame();
    ASSERT_EQ(list.commands.size(), 2u);
    EXPECT_EQ(list.commands[0].vertices[0].color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(list.commands[1].vertices[0].color, (Color{0, 0, 1, 0.5f}));
    // The added colour arrives multiplied by its own alpha, 1 × 0.5 = 0.5 in red, and with its
    // alpha set to 0.
    EXPECT_EQ(list.commands[1].addColor, (Color{0.5f, 0, 0, 0}));
    EXPECT_EQ(list.commands[0].addColor, (Color{0, 0, 0, 0}));
}

TEST_F(LineTest, LinesTrailsAndSpritesDrawByLayerAndOrder) {
    struct Item {
        const char* kind;
        int order;
        std::string_view layer;
    };
    // The items are created in the reverse of the order they should be drawn in, so creation order
    // alone cannot pass the test.
    const Item items[] = {{"line", 3, "Default"},
                          {"sprite", 2, "Default"},
                          {"trail", 1, "Default"},
                          {"sprite", -5, "Background"}};
    std::vector<TexturePtr> textures;
    for (std::size_t i = 0; i < std::size(items); ++i) {
        // Each item has its own texture, which identifies its command in the draw list afterwards.
        textures.push_back(std::make_shared<Texture>(1, 1));
    }
    for (std::size_t i = 0; i < std::size(items); ++i) {
        SceneObject* o = SceneObject::Create(items[i].kind);
        if (std::string_view(items[i].kind) == "sprite") {
            auto* r = o->AddComponent<SpriteRenderer>();
            r->SetSprite(CreateSprite(textures[i], {0, 0, 1, 1}, {0.5f, 0.5f}));
            r->SetSortingOrder(items[i].order);
            r->SetSortingLayerName(items[i].layer);
        } else if (std::string_view(items[i].kind) == "line") {
            auto* r = o->AddComponent<LineRenderer>();
            r->SetPositions(std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}});
            r->SetTexture(textures[i]);
            r->SetSortingOrder(items[i].order);
        } else {
            auto* r = o->AddComponent<TrailRenderer>();
            r->SetTexture(textures[i]);
            r->SetSortingOrder(items[i].order);
        }
    }
    // The trail needs a kept point and a head away from it.
    Frame();
    harness.Find("trail")->GetTransform().SetPosition({1, 0, 0});
    const DrawList& list = Frame();
    std::vector<Texture*> drawn;
    for (const auto& c : list.commands) {
        drawn.push_back(c.texture.get());
    }
    EXPECT_EQ(drawn, (std::vector<Texture*>{textures[3].get(), textures[2].get(), textures[1].get(),
                                            textures[0].get()}));
}

}  // namespace
}  // namespace engine
