/*
 * Builds one scene from physics blocks, a line, a trail, a particle burst and a masked sprite,
 * runs it for 240 frames and checks single pixels of the software-rendered picture. The fixture
 * sets up screen, camera, renderer and physics, with gravity off so that the blocks move only by
 * the effector and by contact. Each effect has its own place and an opaque colour, so a pixel
 * tells which one was drawn there. The screen size is global, so the destructor sets it again for
 * other tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/core/random.h"
#include "engine/effects/line_renderer.h"
#include "engine/effects/particle_system.h"
#include "engine/effects/particle_system_renderer.h"
#include "engine/effects/trail_renderer.h"
#include "engine/physics/box2d_driver.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/point_effector_2d.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/software_backend.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/harness.h"

namespace engine {
namespace {

constexpr int kSize = 160;  // pixels; 16 a unit, the origin at the centre

TexturePtr Solid(std::uint8_t r, std::uint8_t g, std::uint8_t b, int w = 2, int h = 2) {
    auto t = std::make_shared<Texture>(w, h);
    auto& p = t->MutablePixels();
    for (std::size_t i = 0; i < p.size(); i += 4) {
        p[i] = r, p[i + 1] = g, p[i + 2] = b, p[i + 3] = 255;
    }
    return t;
}

SpritePtr Square(TexturePtr texture, float units) {
    auto s = std::make_shared<Sprite>();
    s->rect = {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    // Only the width sets the scale, and the height follows the texture's shape: a 2 × 4 texture
    // at 0.75 units is 0.75 wide and 1.5 high.
    s->pixelsPerUnit = texture->Width() / units;
    // The move comes last because the lines above still read the texture.
    s->texture = std::move(texture);
    return s;
}

class EffectsSceneTest : public ::testing::Test {
protected:
    EffectsSceneTest() {
        Screen::SetSize(kSize, kSize);
        SceneObject* eye = SceneObject::Create("camera");
        eye->GetTransform().SetPosition({0, 0, -10});
        auto* camera = eye->AddComponent<Camera>();
        // This is half the height of the view: 10 units over 160 pixels give the 16 pixels a unit
        // that At counts on.
        camera->SetOrthographicSize(5);
        camera->SetClearColor(Color::Black());
        physics.SetGravity({0, 0});
    }
    ~EffectsSceneTest() override { Screen::SetSize(640, 1136); }

    Rigidbody2D* Block(Vec2 at, TexturePtr look) {
        SceneObject* o = SceneObject::Create("block");
        o->GetTransform().SetPosition({at.x, at.y, 0});
        auto* body = o->AddComponent<Rigidbody2D>();
        body->SetGravityScale(0);
        // Corners at 0.4 either way match the 0.8-unit sprite, so what is drawn is what collides.
        o->AddComponent<PolygonCollider2D>()->SetPoints(
            std::vector<Vec2>{{-0.4f, -0.4f}, {0.4f, -0.4f}, {0.4f, 0.4f}, {-0.4f, 0.4f}});
        o->AddComponent<SpriteRenderer>()->SetSprite(Square(std::move(look), 0.8f));
        return body;
    }

    // Turns a world position into a pixel, with y growing upwards in both: (3.5, -3.5) gives 80 +
    // 56 = 136 and 80 - 56 = 24.
    Color At(Vec2 world) {
        return Pixels().PixelAt(static_cast<int>(kSize / 2 + world.x * 16),
                                static_cast<int>(kSize / 2 + world.y * 16));
    }
    // The cast holds because rendering is built with a SoftwareBackend below.
    SoftwareBackend& Pixels() { return static_cast<SoftwareBackend&>(rendering.Backend()); }

    // Must be declared first: the two systems below are built on its runtime, and members are
    // destroyed in reverse order.
    testing::Harness harness;
    RenderSystem rendering{harness.GetRuntime(), std::make_unique<SoftwareBackend>()};
    Physics2D physics{harness.GetRuntime(), MakeBox2DDriver()};
};

TEST_F(EffectsSceneTest, BlocksAroundACentreWithALineATrailABurstAndAMaskedSprite) {
    // Frozen in place, this block gives the others something to press against and keeps the pixel
    // at the origin blue.
    Block({0, 0}, Solid(0, 0, 255))->SetConstraints(FreezeAll);
    auto* field = SceneObject::Create("field")->AddComponent<PointEffector2D>();
    // A positive magnitude pulls inwards here: the blocks start 4 units out and must end within
    // 2.6.
    field->SetForceMagnitude(20);
    field->SetDrag(2);
    // A fixed seed gives the same angles on every run.
    Random random(3);
    std::vector<Rigidbody2D*> blocks;
    for (int i = 0; i < 12; ++i) {
        float angle = random.Range(0.0f, 6.2831853f);
        blocks.push_back(Block({4 * std::cos(angle), 4 * std::sin(angle)}, Solid(0, 255, 0)));
    }

    auto* line = SceneObject::Create("line")->AddComponent<LineRenderer>();
    line->SetPositions(std::vector<Vec3>{{-4, 4.5f, 0}, {4, 4.5f, 0}});
    line->SetWidths(0.25f, 0.25f);
    line->SetColors({1, 0, 0, 1}, {1, 0, 0, 1});

    auto* trail = SceneObject::Create("trail")->AddComponent<TrailRenderer>();
    trail->SetTime(10);
    trail->SetWidths(0.3f, 0.3f);
    trail->SetColors({1, 1, 0, 1}, {1, 1, 0, 1});

    ParticleSettings burst;
    // With no loop and no steady rate, the burst at time 0 is the only source of particles. Zero
    // speed keeps them on the emitter, where the pixel check looks.
    burst.loop = false;
    burst.rateOverTime = 0;
    burst.bursts = {{0, 8}};
    burst.startSpeed = 0;
    burst.startSize = 0.5f;
    burst.startLifetime = 100;
    burst.startColor = {1, 0, 1, 1};
    SceneObject* sparks = SceneObject::Create("sparks");
    sparks->GetTransform().SetPosition({3.5f, -3.5f, 0});
    sparks->AddComponent<ParticleSystem>(burst);
    sparks->AddComponent<ParticleSystemRenderer>();

    auto* picture = SceneObject::Create("picture")->AddComponent<SpriteRenderer>();
    picture->Owner().GetTransform().SetPosition({-3.5f, -3.5f, 0});
    picture->SetSprite(Square(Solid(255, 255, 255), 1.5f));
    picture->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    auto* mask = SceneObject::Create("mask")->AddComponent<SpriteMask>();
    // The picture spans x from -4.25 to -2.75 and the mask from -4.25 to -3.5, at the same height.
    // The samples at -3.9 and -3.1 therefore fall on either side of the mask's edge.
    mask->Owner().GetTransform().SetPosition({-3.875f, -3.5f, 0});
    mask->SetSprite(Square(Solid(0, 0, 0, 2, 4), 0.75f));  // the left half of the picture

    for (int frame = 0; frame < 240; ++frame) {
        // Moved before each step so that the frame sees the new position. It runs from x = -4 to
        // -4 + 239 / 30, about 3.97, so x = 0 lies midway.
        trail->Owner().GetTransform().SetPosition({-4 + frame / 30.0f, -4.6f, 0});
        harness.StepFrames(1);
    }
    std::filesystem::path png =
        std::filesystem::path(::testing::TempDir()) / "zavel_effects_scene.png";
    Pixels().SaveScreenshot(png.string());
    EXPECT_TRUE(std::filesystem::exists(png));

    // The blocks pressed in around the centre.
    for (Rigidbody2D* b : blocks) {
        Vec3 p = b->Owner().GetTransform().Position();
        EXPECT_LT(std::sqrt(p.x * p.x + p.y * p.y), 2.6f);
    }
    EXPECT_EQ(At({0, 0}), (Color{0, 0, 1, 1}));
    int green = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // A match adds one; the comparison is exact, so blended or covered pixels do not
            // count.
            green += Pixels().PixelAt(x, y) == Color{0, 1, 0, 1};
        }
    }
    EXPECT_GT(green, 12 * 12 * 12 / 2);  // most of twelve 12.8-pixel squares
    EXPECT_EQ(At({0, 4.5f}), (Color{1, 0, 0, 1}));
    // The line starts at x = -4, pixel 16, and this sample is pixel 12, so the line must not reach
    // past its end point.
    EXPECT_EQ(At({-4.2f, 4.5f}), Color::Black());
    EXPECT_EQ(At({0, -4.6f}), (Color{1, 1, 0, 1}));  // the trail's middle
    EXPECT_EQ(At({3.5f, -3.5f}), (Color{1, 0, 1, 1}));
    EXPECT_EQ(At({-3.9f, -3.5f}), Color::White());
    EXPECT_EQ(At({-3.1f, -3.5f}), Color::Black());  // cut away by the mask
}

}  // namespace
}  // namespace engine
