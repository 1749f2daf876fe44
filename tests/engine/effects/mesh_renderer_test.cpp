/*
 * Checks the quads that a mesh renderer and world text put in the draw list. The mesh test works
 * out exact corners from size, scale, pivot and position. The text test only bounds the extent of
 * the glyphs, because their exact outline depends on the font.
 */
#include "engine/effects/mesh_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "effects_fixture.h"
#include "engine/effects/text_mesh.h"

namespace engine {
namespace {

class MeshTest : public ::testing::Test, public EffectsFixture {};

TEST_F(MeshTest, AQuadOfItsSizeAboutThePivotShowingTheUvRect) {
    auto* mesh = SceneObject::Create("frame")->AddComponent<MeshRenderer>();
    mesh->Owner().GetTransform().SetPosition({1, 1, 0});
    // The scale multiplies the size: 2 × 2 = 4 units wide and 1 high. With the pivot in the
    // lower-left corner the quad runs from (1, 1) to (5, 2).
    mesh->Owner().GetTransform().SetLocalScale({2, 1, 1});
    mesh->SetSize({2, 1});
    mesh->SetPivot({0, 0});
    // The rect is origin, then extent: u starts at 0.5 and spans 0.5, so the quad shows the right
    // half of the texture, from u = 0.5 to u = 1.
    mesh->SetUvRect({0.5f, 0, 0.5f, 1});
    auto texture = std::make_shared<Texture>(4, 4);
    mesh->SetTexture(texture);
    const DrawList& list = Frame();
    ASSERT_EQ(list.commands.size(), 1u);
    const auto& v = list.commands[0].vertices;
    ASSERT_EQ(v.size(), 6u);
    EXPECT_EQ(list.commands[0].texture, texture);
    EXPECT_EQ(v[4].position, Screen({1, 1}));  // lower-left at the pivot
    EXPECT_EQ(v[1].position, Screen({5, 2}));  // upper-right: 2 × 2 wide, 1 high
    EXPECT_EQ(v[4].uv, (Vec2{0.5f, 0}));
    EXPECT_EQ(v[1].uv, (Vec2{1, 1}));
    // A disabled renderer adds no command, not even an empty one.
    mesh->SetEnabled(false);
    EXPECT_TRUE(Frame().commands.empty());
}

TEST_F(MeshTest, WorldTextIsSixVerticesACharacterScaledToItsCharacterSize) {
    auto* text = SceneObject::Create("name")->AddComponent<TextMesh>();
    text->SetText("AB");
    text->SetFontSize(32);
    text->SetCharacterSize(2);  // 16 screen pixels an em
    text->SetColor({1, 0, 0, 1});
    const DrawList& list = Frame();
    ASSERT_EQ(list.commands.size(), 1u);
    const auto& v = list.commands[0].vertices;
    ASSERT_EQ(v.size(), 12u);
    EXPECT_NE(list.commands[0].texture, nullptr);
    EXPECT_EQ(v[0].color, (Color{1, 0, 0, 1}));
    // The extremes are searched over all vertices, so the test relies neither on the order of the
    // corners nor on how far a glyph fills its quad.
    auto [lowX, highX] = std::minmax_element(
        v.begin(), v.end(),
        [](const Vertex& a, const Vertex& b) { return a.position.x < b.position.x; });
    auto [lowY, highY] = std::minmax_element(
        v.begin(), v.end(),
        [](const Vertex& a, const Vertex& b) { return a.position.y < b.position.y; });
    // Centred on the object, at most an em high and two ems wide.
    EXPECT_NEAR(lowX->position.x + highX->position.x, 64, 3);
    // Low plus high is twice the centre, so a sum of 64 puts the centre at 32, and the tolerance
    // of 6 lets it be 3 off.
    EXPECT_NEAR(lowY->position.y + highY->position.y, 64, 6);
    EXPECT_LE(highY->position.y - lowY->position.y, 16 * 1.5f);
    EXPECT_GT(highX->position.x - lowX->position.x, 8);
    EXPECT_LT(highX->position.x - lowX->position.x, 32);
}

}  // namespace
}  // namespace engine
