/*
 * Checks what a sprite renderer puts into a draw list and when it takes part in drawing at all.
 * The fixture supplies a main camera and a texture, and MakeRenderer places a sprite in the world.
 * Most tests then call Emit and compare the resulting command: vertices in screen pixels, uv,
 * colours and added colour. Others look at the camera chosen for the object's layer, the key used
 * for sorting, and the registry that holds the renderer while it is enabled and active.
 */
#include "engine/render/sprite_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/render_error.h"
#include "engine/render/render_registry.h"
#include "engine/render/sorting_layers.h"
#include "engine/testing/harness.h"

namespace engine {
namespace {

class SpriteRendererTest : public ::testing::Test {
protected:
    SpriteRendererTest() {
        SceneObject* eye = SceneObject::Create("Main Camera");
        eye->GetTransform().SetPosition({0, 0, -10});
        camera = eye->AddComponent<Camera>();
        // The view is 2 × 5.68 = 11.36 units high, which gives 100 pixels a unit on a screen 1136
        // pixels high. The fixture sets no screen size itself: the pixels expected below need 640
        // × 1136, with the world's origin at (320, 568).
        camera->SetOrthographicSize(5.68f);  // one world unit is 100 screen pixels
        camera->SetTaggedMain(true);
        texture = std::make_shared<Texture>(200, 100);
    }

    // The sprite's rect counts texels from the lower-left corner of the 200 × 100 texture, so
    // {100, 50, 100, 50} runs from 0.5 to 1 in both u and v. The pivot of {0.5, 0.5} puts its
    // centre on the object's position.
    SpriteRenderer* MakeRenderer(Vec3 position, Vec3 scale = {1, 1, 1}) {
        SceneObject* object = SceneObject::Create("block");
        object->GetTransform().SetPosition(position);
        object->GetTransform().SetLocalScale(scale);
        auto* r = object->AddComponent<SpriteRenderer>();
        // The right half of the texture: 100 × 50 texels, one unit by half a unit.
        r->SetSprite(CreateSprite(texture, {100, 50, 100, 50}, {0.5f, 0.5f}));
        return r;
    }

    testing::Harness harness;
    Camera* camera;
    TexturePtr texture;
};

TEST_F(SpriteRendererTest, EmitsItsQuadInScreenPixels) {
    // Position (1, 2) lands on pixel (420, 768). The x scale makes the sprite 2 units wide and it
    // stays half a unit high, so it spans 320 to 520 and 743 to 793.
    SpriteRenderer* r = MakeRenderer({1, 2, 0}, {2, 1, 1});
    DrawList list;
    r->Emit(list);
    ASSERT_EQ(list.commands.size(), 1u);
    const DrawCommand& c = list.commands[0];
    EXPECT_EQ(c.texture, texture);
    EXPECT_FALSE(c.clip.has_value());
    ASSERT_EQ(c.vertices.size(), 6u);
    // Top-left, top-right, bottom-right, bottom-right, bottom-left, top-left.
    const struct {
        Vec2 position;
        Vec2 uv;
    } kExpected[] = {{{320, 793}, {0.5f, 1}}, {{520, 793}, {1, 1}},       {{520, 743}, {1, 0.5f}},
                     {{520, 743}, {1, 0.5f}}, {{320, 743}, {0.5f, 0.5f}}, {{320, 793}, {0.5f, 1}}};
    for (int i = 0; i < 6; ++i) {
        // Positions pass through the camera's float arithmetic and get a tolerance; the uv are
        // simple fractions and must match exactly.
        EXPECT_NEAR(c.vertices[i].position.x, kExpected[i].position.x, 1e-3f) << i;
        EXPECT_NEAR(c.vertices[i].position.y, kExpected[i].position.y, 1e-3f) << i;
        EXPECT_EQ(c.vertices[i].uv, kExpected[i].uv) << i;
        EXPECT_EQ(c.vertices[i].color, Color::White());
    }
    // Bounds are in world units, not pixels: 2 × 0.5 around (1, 2) starts at (0, 1.75).
    Rect bounds = r->Bounds();
    EXPECT_NEAR(bounds.x, 0, 1e-5f);
    EXPECT_NEAR(bounds.y, 1.75f, 1e-5f);
    EXPECT_NEAR(bounds.width, 2, 1e-5f);
    EXPECT_NEAR(bounds.height, 0.5f, 1e-5f);
}

TEST_F(SpriteRendererTest, FlipsMirrorTheImageAboutTheObject) {
    SpriteRenderer* r = MakeRenderer({0, 0, 0});
    r->SetSprite(CreateSprite(texture, {0, 0, 100, 100}, {0, 0}));  // pivot at the lower-left
    // Where the image's top-right texel (vertex 1) lands.
    const struct {
        bool flipX, flipY;
        Vec2 at;
    } kCases[] = {
        {false, false, {420, 668}},
        {true, false, {220, 668}},
        {false, true, {420, 468}},
        {true, true, {220, 468}},
    };
    for (const auto& c : kCases) {
        r->SetFlipX(c.flipX);
        r->SetFlipY(c.flipY);
        DrawList list;
        r->Emit(list);
        // A flip moves the vertices and leaves their uv alone. With the pivot on the origin, the
        // unit-wide sprite covers 320 to 420 in x, and 220 to 320 once flipped. A single flip
        // therefore also reverses the winding of the triangles.
        const Vertex& v = list.commands[0].vertices[1];
        EXPECT_NEAR(v.position.x, c.at.x, 1e-3f) << c.flipX << c.flipY;
        EXPECT_NEAR(v.position.y, c.at.y, 1e-3f) << c.flipX << c.flipY;
        EXPECT_EQ(v.uv, (Vec2{0.5f, 1}));  // the sprite is the left half of the texture
        // The pivot corner stays put.
        EXPECT_NEAR(list.commands[0].vertices[4].position.x, 320, 1e-3f);
        EXPECT_NEAR(list.commands[0].vertices[4].position.y, 568, 1e-3f);
    }
}

TEST_F(SpriteRendererTest, PropertyBlockSetsAddColourAndAlpha) {
    SpriteRenderer* r = MakeRenderer({0, 0, 0});
    r->SetColor({1, 0.5f, 1, 0.8f});
    MaterialPropertyBlock block;
    // A renderer that was never given a block hands back an empty one.
    r->GetPropertyBlock(block);
    EXPECT_TRUE(block.IsEmpty());
    // The shine of a selected block: white at 123/255.
    block.SetColor("_AddColor", {1, 1, 1, 123 / 255.0f});
    block.SetFloat("_Alpha", 77 / 255.0f);
    r->SetPropertyBlock(block);

    DrawList list;
    r->Emit(list);
    const DrawCommand& c = list.commands[0];
    // The command carries the added colour already multiplied by its alpha, 1 × 123 / 255, with
    // its own alpha set to 0.
    EXPECT_FLOAT_EQ(c.addColor.r, 123 / 255.0f);
    EXPECT_FLOAT_EQ(c.addColor.b, 123 / 255.0f);
    EXPECT_EQ(c.addColor.a, 0);
    // The block's alpha multiplies the renderer's and does not replace it: 0.8 × 77 / 255 is about
    // 0.24. Green keeps the renderer's 0.5.
    EXPECT_FLOAT_EQ(c.vertices[0].color.a, 0.8f * 77 / 255.0f);
    EXPECT_EQ(c.vertices[0].color.g, 0.5f);

    // Resetting to no added colour: alpha 0 adds nothing whatever the rgb.
    block.SetColor("_AddColor", {1, 1, 1, 0});
    r->SetPropertyBlock(block);
    // Emit appends, so without this commands[0] would still be the earlier command.
    list.commands.clear();
    r->Emit(list);
    EXPECT_EQ(list.commands[0].addColor, Color::Clear());
    MaterialPropertyBlock readBack;
    r->GetPropertyBlock(readBack);
    // Reading back gives the colour as it was set, not the multiplied one that Emit writes.
    EXPECT_EQ(readBack.GetColor("_AddColor"), (Color{1, 1, 1, 0}));
    EXPECT_EQ(readBack.GetFloat("_Missing"), std::nullopt);
}

TEST_F(SpriteRendererTest, DrawsThroughACameraThatSeesItsLayer) {
    SceneObject* other = SceneObject::Create("BackgroundCamera");
    Camera* background = other->AddComponent<Camera>();
    // A culling mask has one bit a layer. This camera sees only layer 8 and the main one sees
    // everything else, so a layer has exactly one camera to draw it.
    background->SetCullingMask(1u << 8);
    camera->SetCullingMask(~(1u << 8));

    SpriteRenderer* r = MakeRenderer({0, 0, 0});
    EXPECT_EQ(r->RenderCamera(), camera);
    r->Owner().SetLayer(8);
    EXPECT_EQ(r->RenderCamera(), background);
    // No other camera sees layer 8, so none is left; Emit must then add no command rather than
    // fall back on the main camera.
    background->SetEnabled(false);
    EXPECT_EQ(r->RenderCamera(), nullptr);
    DrawList list;
    r->Emit(list);
    EXPECT_TRUE(list.commands.empty());
}

TEST_F(SpriteRendererTest, SortKeyCarriesLayerOrderAndDistance) {
    camera->SetDepth(-2);
    SpriteRenderer* r = MakeRenderer({0, 0, 3});
    r->SetSortingLayerName("Foreground");
    r->SetSortingOrder(208);
    RenderKey key = r->SortKey();
    EXPECT_FALSE(key.overlay);
    EXPECT_EQ(key.cameraDepth, -2);
    EXPECT_EQ(key.sortingLayerPosition, SortingLayers::ByName("Foreground").position);
    EXPECT_EQ(key.sortingOrder, 208);
    // From the camera at z -10 to the object at z 3.
    EXPECT_FLOAT_EQ(key.distance, 13);
    EXPECT_EQ(key.sortingGroup, 0u);
    EXPECT_EQ(r->SortingLayerName(), "Foreground");
    // A refused layer, by id or by name, must leave the old one in place, as the last line
    // confirms.
    EXPECT_THROW(r->SetSortingLayerId(123), RenderError);
    EXPECT_THROW(r->SetSortingLayerName("Nowhere"), RenderError);
    EXPECT_EQ(r->SortingLayerName(), "Foreground");
}

TEST_F(SpriteRendererTest, RegistersOnlyWhileEnabledAndActive) {
    SpriteRenderer* r = MakeRenderer({0, 0, 0});
    // Searches the registry afresh at each call, so it shows the state after the latest change.
    auto registered = [&] {
        const auto& all = RenderRegistry::All();
        return std::find(all.begin(), all.end(), r) != all.end();
    };
    EXPECT_TRUE(registered());
    r->SetEnabled(false);
    EXPECT_FALSE(registered());
    r->SetEnabled(true);
    r->Owner().SetActive(false);
    EXPECT_FALSE(registered());
    r->Owner().SetActive(true);
    EXPECT_TRUE(registered());
    SceneObject::Destroy(&r->Owner());
    // Destroy is followed by a frame before the registry is checked, so the test does not ask for
    // the renderer to be gone at once.
    harness.StepFrames(1);
    EXPECT_TRUE(RenderRegistry::All().empty());
}

}  // namespace
}  // namespace engine
