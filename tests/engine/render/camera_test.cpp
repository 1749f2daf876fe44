/*
 * Checks how a camera converts between world, screen and viewport positions, which camera counts
 * as the main one, and which settings it refuses or trims. Each test makes its cameras as scene
 * objects inside a harness, and where a camera is destroyed a frame is stepped before going on.
 * The screen size is shared by all tests, so the fixture puts it back.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/render_error.h"
#include "engine/render/screen.h"
#include "engine/testing/harness.h"

namespace engine {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public ::testing::Test {
protected:
    // The screen size is static and outlives a test. Tests here change it, and others rely on 640
    // × 1136 without setting it.
    ~CameraTest() override { Screen::SetSize(640, 1136); }

    Camera* MakeCamera(const char* name, Vec3 position = {0, 0, -10}) {
        SceneObject* object = SceneObject::Create(name);
        object->GetTransform().SetPosition(position);
        return object->AddComponent<Camera>();
    }

    testing::Harness harness;
};

TEST_F(CameraTest, MapsTheReferenceScreen) {
    Camera* camera = MakeCamera("Main Camera");
    camera->SetOrthographicSize(5.68f);  // 1136 pixels at 100 pixels per unit
    // World (1, 2) lies 100 and 200 pixels from the middle (320, 568), hence (420, 768). The third
    // value is the distance in front of the camera, not world z: 5 - (-10) = 15.
    const struct {
        Vec3 world;
        Vec3 screen;
    } kCases[] = {
        {{0, 0, 0}, {320, 568, 10}},
        {{0, 5.68f, 0}, {320, 1136, 10}},
        {{-3.2f, -5.68f, 0}, {0, 0, 10}},
        {{1, 2, 5}, {420, 768, 15}},
    };
    for (const auto& c : kCases) {
        ExpectNear(camera->WorldToScreenPoint(c.world), c.screen);
        ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world);
    }
    EXPECT_NEAR(camera->Aspect(), 640.0f / 1136.0f, 1e-6f);
    // Screen to world at depth 0 lands on the camera's plane.
    ExpectNear(camera->ScreenToWorldPoint({320, 568, 0}), {0, 0, -10});
}

TEST_F(CameraTest, ScreenWorldAndViewportRoundTrip) {
    // The cases vary position, zoom, screen shape, viewport and roll about z. The tablet band is
    // centred: (1 - 0.75106) / 2 = 0.12447.
    const struct {
        const char* what;
        int screenW, screenH;
        Vec3 position;
        float angle;
        float size;
        Rect viewport;
    } kCases[] = {
        {"reference", 640, 1136, {0, 0, -10}, 0, 5.68f, {0, 0, 1, 1}},
        {"moved and zoomed", 640, 1136, {3, -2, -5}, 0, 2.5f, {0, 0, 1, 1}},
        {"tall phone", 1080, 2400, {0, 0, -10}, 0, 6.31f, {0, 0, 1, 1}},
        {"tablet band", 1536, 2048, {0, 0, -10}, 0, 5.68f, {0.12447f, 0, 0.75106f, 1}},
        {"turned", 640, 1136, {1, 1, -10}, 30, 5, {0, 0, 1, 1}},
    };
    // The points differ in z, so depth has to survive the trip as well as x and y.
    const Vec3 kPoints[] = {{0, 0, 0}, {1.5f, -2.25f, 0}, {-3, 4, 2}, {10, 10, -1}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        Screen::SetSize(c.screenW, c.screenH);
        Camera* camera = MakeCamera(c.what, c.position);
        camera->Owner().GetTransform().SetEulerAngles({0, 0, c.angle});
        camera->SetOrthographicSize(c.size);
        camera->SetViewportRect(c.viewport);
        for (Vec3 p : kPoints) {
            ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(p)), p);
            ExpectNear(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(p)), p);
        }
        // The camera's centre is the middle of its viewport.
        Vec3 centre = camera->WorldToScreenPoint(c.position + Vec3{0, 0, 10});
        // The point ten units ahead lies on the view axis, and a roll about z leaves it there. For
        // the tablet band it must land at x = 768, the middle of the band as well as of the
        // screen.
        Rect pixels = camera->PixelRect();
        ExpectNear(centre, {pixels.x + pixels.width / 2, pixels.y + pixels.height / 2, 10});
        // Removes the camera before the next case makes its own.
        SceneObject::Destroy(&camera->Owner());
        harness.StepFrames(1);
    }
}

TEST_F(CameraTest, ABandViewportShowsTheDesignWidth) {
    // A 4:3 tablet gets a centred band of the design's shape.
    Screen::SetSize(1536, 2048);
    Camera* camera = MakeCamera("Main Camera");
    camera->SetOrthographicSize(5.68f);
    // 1.775 is 1136 / 640, so w is about 0.751 and the band about 1154 pixels wide. The height
    // shows 11.36 units in 2048 pixels, some 180 pixels a unit, and the design's 6.4 units then
    // fill the band exactly.
    float w = (2048.0f / 1536.0f) / 1.775f;
    camera->SetViewportRect({(1 - w) / 2, 0, w, 1});
    ExpectNear(camera->WorldToScreenPoint({-3.2f, 0, 0}), {(1 - w) / 2 * 1536, 1024, 10}, 0.5f);
    ExpectNear(camera->WorldToScreenPoint({3.2f, 0, 0}), {(1 + w) / 2 * 1536, 1024, 10}, 0.5f);
    ExpectNear(camera->WorldToViewportPoint({3.2f, 5.68f, 0}), {1, 1, 10}, 1e-3f);
}

TEST_F(CameraTest, MainIsTheFirstTaggedElseTheFirstEnabled) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* background = MakeCamera("BackgroundCamera");
    Camera* scene = MakeCamera("Main Camera");
    // Nothing is tagged yet, so the camera made first wins.
    EXPECT_EQ(Camera::Main(), background);
    scene->SetTaggedMain(true);
    EXPECT_EQ(Camera::Main(), scene);
    // Being tagged is not enough: a disabled camera is passed over. The tag itself survives, since
    // enabling the camera brings it back as main without tagging it again.
    scene->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), background);
    scene->Owner().SetActive(true);
    scene->SetEnabled(true);
    EXPECT_EQ(Camera::Main(), scene);
    SceneObject::Destroy(&scene->Owner());
    harness.StepFrames(1);
    EXPECT_EQ(Camera::Main(), background);
}

TEST_F(CameraTest, SettingsAreChecked) {
    Camera* camera = MakeCamera("Main Camera");
    EXPECT_THROW(camera->SetOrthographicSize(0), RenderError);
    EXPECT_THROW(camera->SetOrthographicSize(-1), RenderError);
    // This rectangle starts right of the screen, so nothing of it would be left after trimming;
    // the next one has no width to begin with.
    EXPECT_THROW(camera->SetViewportRect({1.5f, 0, 1, 1}), RenderError);
    EXPECT_THROW(camera->SetViewportRect({0, 0, 0, 1}), RenderError);
    EXPECT_THROW(camera->SetDepth(NAN), RenderError);
    // A rectangle partly off the screen is cut to the unit square instead of refused: x from -0.5
    // to 0.5 becomes 0 to 0.5, and y from 0.5 to 1.5 becomes 0.5 to 1.
    camera->SetViewportRect({-0.5f, 0.5f, 1, 1});
    EXPECT_EQ(camera->ViewportRect(), (Rect{0, 0.5f, 0.5f, 0.5f}));

    camera->SetCullingMask(1u << 5);
    EXPECT_TRUE(camera->SeesLayer(5));
    EXPECT_FALSE(camera->SeesLayer(0));
    // Layers 32 and -1 have no bit in the mask. They must answer false, as shifting a 32-bit value
    // by such amounts is undefined in C++.
    EXPECT_FALSE(camera->SeesLayer(32));
    EXPECT_FALSE(camera->SeesLayer(-1));
}

}  // namespace
}  // namespace engine
