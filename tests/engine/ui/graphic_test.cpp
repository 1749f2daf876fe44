/*
 * Builds single graphics, reads the triangle list that Mesh() returns and checks its size, bounds,
 * colours and texture coordinates. Positions lie around the rectangle's centre. BoundsOf measures
 * a run of vertices, six to a quad, so one slice or one shadow copy can be checked alone. After a
 * change a test calls Mesh() again to get the rebuilt mesh. The material test checks sharing and
 * copying instead of geometry.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/ui/mesh_modifier.h"
#include "engine/ui/outline.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/shadow.h"
#include "tests/engine/ui/ui_fixture.h"

using engine::Image;
using engine::Rect;
using engine::SceneObject;
using engine::UiMesh;
using engine::Vec2;
using ui_test::ExpectNear;

namespace {

// A 200 × 100 sprite cut at (100, 50) from a 400 × 200 texture, with borders 10, 20, 30, 40.
engine::SpritePtr TestSprite(float pixelsPerUnit = 100) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->texture = std::make_shared<engine::Texture>(400, 200, "atlas");
    sprite->rect = {100, 50, 200, 100};
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite->borderLeft = 10;
    sprite->borderBottom = 20;
    sprite->borderRight = 30;
    sprite->borderTop = 40;
    return sprite;
}

// The bounding box of a mesh's positions and of its texture coordinates.
struct Box {
    Rect positions, uvs;
};
// Grows the bounds from infinities, so the range must hold at least one vertex; an empty one gives
// infinite values. Comparing i - from with count, not i with from + count, keeps the default count
// from wrapping: 6 + SIZE_MAX would be 5.
Box BoundsOf(const UiMesh& mesh, std::size_t from = 0, std::size_t count = SIZE_MAX) {
    float px0 = INFINITY, py0 = INFINITY, px1 = -INFINITY, py1 = -INFINITY;
    float u0 = INFINITY, v0 = INFINITY, u1 = -INFINITY, v1 = -INFINITY;
    for (std::size_t i = from; i < mesh.size() && i - from < count; ++i) {
        const auto& v = mesh[i];
        px0 = std::min(px0, v.position.x);
        py0 = std::min(py0, v.position.y);
        px1 = std::max(px1, v.position.x);
        py1 = std::max(py1, v.position.y);
        u0 = std::min(u0, v.uv.x);
        v0 = std::min(v0, v.uv.y);
        u1 = std::max(u1, v.uv.x);
        v1 = std::max(v1, v.uv.y);
    }
    return {{px0, py0, px1 - px0, py1 - py0}, {u0, v0, u1 - u0, v1 - v0}};
}

// Sums half the absolute cross product of two edges per triangle, so winding does not matter, but
// overlapping triangles count twice. A 200 × 100 quad gives 10000 + 10000.
float Area(const UiMesh& mesh) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < mesh.size(); i += 3) {
        Vec2 a{mesh[i].position.x, mesh[i].position.y};
        Vec2 b{mesh[i + 1].position.x, mesh[i + 1].position.y};
        Vec2 c{mesh[i + 2].position.x, mesh[i + 2].position.y};
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

Image* MakeImage(ui_test::UiFixture& f, Vec2 size = {200, 100}) {
    Image* image = f.Box("image", {320, 568}, size);
    image->SetSprite(TestSprite());
    return image;
}

}  // namespace

TEST(Image, SimpleImagesMapTheSpriteRectangle) {
    ui_test::UiFixture f;
    Image* image = MakeImage(f);
    const UiMesh& mesh = image->Mesh();
    ASSERT_EQ(mesh.size(), 6u);
    Box b = BoundsOf(mesh);
    ExpectNear(b.positions, {-100, -50, 200, 100});
    // The sprite's rectangle over the texture size: 100 / 400, 50 / 200, 200 / 400 and 100 / 200.
    ExpectNear(b.uvs, {0.25f, 0.25f, 0.5f, 0.5f});
    // Quads run top-left, top-right, bottom-right, bottom-right, bottom-left, top-left.
    ExpectNear(mesh[0].position, {-100, 50, 0});
    ExpectNear(mesh[3].position, {100, -50, 0});
}

TEST(Image, SlicedImagesKeepTheirBorders) {
    ui_test::UiFixture f;
    Image* image = MakeImage(f, {300, 200});
    image->SetType(Image::Type::Sliced);
    const UiMesh& mesh = image->Mesh();
    ASSERT_EQ(mesh.size(), 9u * 6);
    // Nine patches run from the lower left, 0, through the centre, 4, to the upper right, 8. The
    // first keeps its borders of 10 × 20 although the image is stretched; the last starts at 150 -
    // 30 = 120 and 100 - 40 = 60.
    ExpectNear(BoundsOf(mesh, 0, 6).positions, {-150, -100, 10, 20});
    ExpectNear(BoundsOf(mesh, 8 * 6, 6).positions, {120, 60, 30, 40});
    // The centre starts at (100 + 10) / 400 and (50 + 20) / 200 and spans 200 - 10 - 30 = 160 of
    // 400 and 100 - 20 - 40 = 40 of 200.
    ExpectNear(BoundsOf(mesh, 4 * 6, 6).uvs, {0.275f, 0.35f, 0.4f, 0.2f});
    EXPECT_NEAR(image->PreferredWidth(), 40, 1e-4);
    EXPECT_NEAR(image->PreferredHeight(), 60, 1e-4);

    image->SetFillCenter(false);
    EXPECT_EQ(image->Mesh().size(), 8u * 6);
    // Too small for its borders, the borders shrink together.
    image->GetRectTransform().SetSizeDelta({20, 30});
    // The borders need 40 × 60 and get 20 × 30, so each is halved: left 10 becomes 5 and bottom 20
    // becomes 10.
    ExpectNear(BoundsOf(image->Mesh(), 0, 6).positions, {-10, -15, 5, 10});
}

TEST(Image, FilledImagesCoverTheirAmount) {
    struct Case {
        Image::FillMethod method;
        int origin;
        float amount;
        Rect positions;
        Rect uvs;
    };
    // Origin 0 fills from the left or bottom, 1 from the right or top, and the texture coordinates
    // are cut by the same share. A quarter from the right covers x 50 to 100 and starts at u =
    // 0.25 + 0.75 × 0.5 = 0.625.
    const Case linear[] = {
        {Image::FillMethod::Horizontal,
         0,
         0.25f,
         {-100, -50, 50, 100},
         {0.25f, 0.25f, 0.125f, 0.5f}},
        {Image::FillMethod::Horizontal,
         1,
         0.25f,
         {50, -50, 50, 100},
         {0.625f, 0.25f, 0.125f, 0.5f}},
        {Image::FillMethod::Vertical, 0, 0.5f, {-100, -50, 200, 50}, {0.25f, 0.25f, 0.5f, 0.25f}},
        {Image::FillMethod::Vertical, 1, 0.1f, {-100, 40, 200, 10}, {0.25f, 0.7f, 0.5f, 0.05f}},
    };
    for (const Case& c : linear) {
        SCOPED_TRACE(c.amount);
        ui_test::UiFixture f;
        Image* image = MakeImage(f);
        image->SetType(Image::Type::Filled);
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillAmount(c.amount);
        Box b = BoundsOf(image->Mesh());
        ExpectNear(b.positions, c.positions);
        ExpectNear(b.uvs, c.uvs);
    }
    for (bool clockwise : {true, false}) {
        for (int origin = 0; origin < 4; ++origin) {
            for (float amount : {0.0f, 0.1f, 0.25f, 0.6f, 0.875f, 1.0f}) {
                SCOPED_TRACE(testing::Message() << clockwise << " " << origin << " " << amount);
                ui_test::UiFixture f;
                Image* image = MakeImage(f);
                image->SetType(Image::Type::Filled);
                image->SetFillMethod(Image::FillMethod::Radial360);
                image->SetFillClockwise(clockwise);
                image->SetFillOrigin(origin);
                image->SetFillAmount(amount);
                // Equal angles do not cover equal areas of a rectangle, but quarters do.
                if (amount == 0.25f || amount == 1 || amount == 0) {
                    // The full area is 200 × 100 = 20000; a quarter must give 5000 from each
                    // origin and in both directions.
                    EXPECT_NEAR(Area(image->Mesh()), 20000 * amount, 0.5);
                } else {
                    EXPECT_GT(Area(image->Mesh()), 0);
                    EXPECT_LT(Area(image->Mesh()), 20000);
                }
            }
        }
    }
}

TEST(Image, NativeSizeFollowsTheSpritesPixelsPerUnit) {
    ui_test::UiFixture f;
    Image* image = MakeImage(f, {10, 10});
    image->SetNativeSize();
    ExpectNear(image->GetRectTransform().Size(), {200, 100});
    // Twice the pixels per unit halves the size, from 200 × 100 to 100 × 50.
    image->SetSprite(TestSprite(200));
    image->SetNativeSize();
    ExpectNear(image->GetRectTransform().Size(), {100, 50});
    // Without a sprite there is no native size to take, and the rectangle stays as it was.
    image->SetSprite(nullptr);
    image->SetNativeSize();
    ExpectNear(image->GetRectTransform().Size(), {100, 50});
}

TEST(MeshEffect, ShadowsAndOutlinesDrawCopiesUnderTheGraphic) {
    ui_test::UiFixture f;
    Image* image = MakeImage(f);
    image->SetColor({1, 1, 1, 0.5f});
    auto* shadow = image->Owner().AddComponent<engine::Shadow>();
    shadow->SetEffectDistance({3, -4});
    const UiMesh& shadowed = image->Mesh();
    ASSERT_EQ(shadowed.size(), 12u);
    // The copy comes first in the mesh, so the graphic's own quad, from vertex 6, draws over it.
    // It is moved by the effect distance: -100 + 3 and -50 - 4.
    ExpectNear(BoundsOf(shadowed, 0, 6).positions, {-97, -54, 200, 100});
    // The effect's own alpha of 0.5 times the graphic's 0.5.
    EXPECT_EQ(shadowed[0].color, (engine::Color{0, 0, 0, 0.25f}));
    ExpectNear(BoundsOf(shadowed, 6, 6).positions, {-100, -50, 200, 100});

    shadow->SetEnabled(false);
    EXPECT_EQ(image->Mesh().size(), 6u);
    auto* outline = image->Owner().AddComponent<engine::Outline>();
    outline->SetEffectDistance({2, 2});
    outline->SetUseGraphicAlpha(false);
    const UiMesh& outlined = image->Mesh();
    ASSERT_EQ(outlined.size(), 30u);
    // Four copies of six vertices, moved by 2 both ways on each axis, together reach 2 units past
    // every edge: 200 + 4 by 100 + 4.
    ExpectNear(BoundsOf(outlined, 0, 24).positions, {-102, -52, 204, 104});
    // With the graphic's alpha left out, the effect keeps its own 0.5 instead of 0.25.
    EXPECT_EQ(outlined[0].color.a, 0.5f);
    EXPECT_EQ(outlined[24].color, image->GetColor());
}

namespace {
// Moves every vertex by one unit: a widget's own rewrite of its mesh.
struct Nudge : engine::MeshEffect {
    int calls = 0;
    void ModifyMesh(UiMesh& mesh) override {
        ++calls;
        for (auto& v : mesh) {
            v.position.x += 1;
        }
    }
};
}  // namespace

TEST(MeshEffect, ModifiersRunOnRebuildsOnly) {
    ui_test::UiFixture f;
    Image* image = MakeImage(f);
    auto* nudge = image->Owner().AddComponent<Nudge>();
    EXPECT_NEAR(image->Mesh()[0].position.x, -99, 1e-4);
    // Nothing changed since the last call, so the modifier must not run a second time.
    image->Mesh();
    EXPECT_EQ(nudge->calls, 1);
    image->SetColor({1, 0, 0, 1});
    image->Mesh();
    EXPECT_EQ(nudge->calls, 2);
    image->GetRectTransform().SetSizeDelta({10, 10});
    // The rebuild starts from the rectangle, not from the mesh nudged before: -5 + 1 = -4.
    EXPECT_NEAR(image->Mesh()[0].position.x, -4, 1e-4);
    EXPECT_EQ(nudge->calls, 3);
}

TEST(Material, CopiesAreIndependentAndSharedOnesRecolourEveryUser) {
    ui_test::UiFixture f;
    auto shared = std::make_shared<engine::Material>("ripple");
    shared->SetFloat("_Speed", 1);
    Image* a = f.Box("a", {100, 100}, {10, 10});
    Image* b = f.Box("b", {200, 100}, {10, 10});
    a->SetMaterial(shared);
    b->SetMaterial(shared);
    // Set after both images took the material and read back through b, which shows that
    // SetMaterial keeps the shared object rather than a copy.
    shared->SetColor("_Tint", {1, 0, 0, 1});
    EXPECT_EQ(b->GetMaterial()->GetColor("_Tint"), (engine::Color{1, 0, 0, 1}));

    a->SetMaterial(std::make_shared<engine::Material>(*shared));
    a->GetMaterial()->SetFloat("_Speed", 5);
    EXPECT_EQ(a->GetMaterial()->GetFloat("_Speed"), 5);
    EXPECT_EQ(b->GetMaterial()->GetFloat("_Speed"), 1);
    EXPECT_FALSE(b->GetMaterial()->HasFloat("_Power"));
    // An unset float reads as 0, so only HasFloat tells it from one that was set to 0.
    EXPECT_EQ(b->GetMaterial()->GetFloat("_Power"), 0);
}

TEST(RawImage, DrawsItsTextureRectangle) {
    ui_test::UiFixture f;
    SceneObject* o = SceneObject::Create("raw", f.root);
    f.Rect(o, {0, 0}, {64, 32});
    auto* raw = o->AddComponent<engine::RawImage>();
    auto texture = std::make_shared<engine::Texture>(8, 8);
    raw->SetTexture(texture);
    raw->SetUvRect({0.5f, 0, 0.5f, 1});
    EXPECT_EQ(raw->MainTexture(), texture);
    // The UV rectangle is used as given, here the right half of the texture, with no sprite in
    // between.
    ExpectNear(BoundsOf(raw->Mesh()).uvs, {0.5f, 0, 0.5f, 1});
    ExpectNear(BoundsOf(raw->Mesh()).positions, {-32, -16, 64, 32});
}
