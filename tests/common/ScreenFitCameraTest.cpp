/*
 * Checks how a camera component fits a fixed portrait design to different screen shapes. On
 * screens taller than the design it enlarges the orthographic size; on wider ones it narrows the
 * viewport and adds a background camera behind it. Each test sets the screen size, builds the
 * scene and steps one frame before it reads the result. The background camera and canvas are
 * reached through static functions, since all instances share them.
 */
#include "Scenes/Common/MainCamera/ScreenFitCamera.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/render/screen.h"
#include "engine/testing/harness.h"
#include "engine/ui/canvas.h"

namespace Zavel::Scenes::Common::MainCamera {
namespace {

// One screen size with the expected result. The viewport values are fractions of the screen width,
// so 0 and 1 mean the full width.
struct ScreenCase {
    std::string name;
    int width;
    int height;
    float viewportX;
    float viewportWidth;
    float orthographicSize;  // from 5
    bool background;
};

// GoogleTest finds this function by its name and uses it to print the case in failure messages,
// instead of dumping the bytes of the struct.
void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.name << " " << c.width << "x" << c.height;
}

class ScreenFitCameraTest : public testing::Test {
protected:
    void SetUp() override {
        // The start scene is empty and is registered before Boot, so each test adds the only
        // camera itself.
        harness.GetRuntime().Scenes().Register(0, "Empty", [] {});
        harness.Boot();
    }
    // The screen size is global and outlives the harness, so it goes back to the design size for
    // the next test.
    void TearDown() override { engine::Screen::SetSize(640, 1136); }

    // The component gets its camera before any frame has run. Callers may still set further fields
    // on the returned component before they step the harness.
    ScreenFitCamera* MakeScene() {
        auto* object = engine::SceneObject::Create("MainCamera");
        auto* camera = object->AddComponent<engine::Camera>();
        auto* aspect = object->AddComponent<ScreenFitCamera>();
        aspect->mainCamera = camera;
        return aspect;
    }

    engine::testing::Harness harness;
};

class ScreenFitCameraFit : public ScreenFitCameraTest,
                           public testing::WithParamInterface<ScreenCase> {};

TEST_P(ScreenFitCameraFit, FitsTheDesignToTheScreen) {
    const ScreenCase& c = GetParam();
    engine::Screen::SetSize(c.width, c.height);
    ScreenFitCamera* aspect = MakeScene();
    // The fit is read only after one frame, which gives the new component the chance to run.
    harness.StepFrames(1);
    const engine::Camera* camera = aspect->mainCamera.Get();
    EXPECT_NEAR(camera->ViewportRect().x, c.viewportX, 1e-3);
    EXPECT_NEAR(camera->ViewportRect().width, c.viewportWidth, 1e-3);
    EXPECT_EQ(camera->ViewportRect().height, 1.0f);
    EXPECT_NEAR(camera->OrthographicSize(), c.orthographicSize, 1e-4);
    EXPECT_EQ(aspect->IsEnableBackgroundCamera(), c.background);
    EXPECT_EQ(ScreenFitCamera::BackgroundCamera() != nullptr, c.background);
}

// The design ratio is 1136 / 640 = 1.775. Tall has 2400 / 1080 = 2.222, so the size grows to 5 *
// 2.222 / 1.775, about 6.26, at full width. Tablet has 2048 / 1536 = 1.333, so the size stays 5
// and the width shrinks to 1.333 / 1.775 = 0.7512, with half of the rest, about 0.124, free on
// each side.
INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenFitCameraFit,
    testing::Values(ScreenCase{"Design", 640, 1136, 0, 1, 5, false},
                    ScreenCase{"FullHd", 1080, 1920, 0, 1, 5 * (1920.0f / 1080 / 1.775f), false},
                    ScreenCase{"Tall", 1080, 2400, 0, 1, 5 * (2400.0f / 1080 / 1.775f), false},
                    ScreenCase{"Tablet", 1536, 2048, (1 - 0.7512f) / 2, 0.7512f, 5, true}),
    [](const testing::TestParamInfo<ScreenCase>& info) { return info.param.name; });

TEST_F(ScreenFitCameraTest, BackgroundIsMadeOnceAndKept) {
    // The background exists only on screens wider than the design, so this test needs the tablet
    // size.
    engine::Screen::SetSize(1536, 2048);
    harness.GetRuntime().Templates().Register(
        "Test/BackgroundCanvas", [](engine::SceneObject& parent) {
            auto* object = engine::SceneObject::Create("BackgroundCanvas", &parent);
            object->AddComponent<engine::Canvas>();
            return object;
        });
    ScreenFitCamera* first = MakeScene();
    first->backgroundColor = engine::Color::White();
    // The culling mask has one bit per layer; this one selects layer 5 alone.
    first->backgroundCameraLayer = 1u << 5;
    first->backgroundCanvasTemplate = "Test/BackgroundCanvas";
    harness.StepFrames(1);
    engine::SceneObject* cameraObject = ScreenFitCamera::BackgroundCamera();
    engine::SceneObject* canvasObject = ScreenFitCamera::BackgroundCanvas();
    ASSERT_NE(cameraObject, nullptr);
    ASSERT_NE(canvasObject, nullptr);
    const auto* camera = cameraObject->GetComponent<engine::Camera>();
    EXPECT_EQ(camera->Depth(), -2);
    EXPECT_EQ(camera->CullingMask(), 1u << 5);
    EXPECT_EQ(camera->ClearColor(), engine::Color::White());
    // The canvas has to be tied to the background camera, not to the main one, to be drawn in the
    // area behind the narrowed viewport.
    EXPECT_EQ(canvasObject->GetComponent<engine::Canvas>()->WorldCamera(), camera);

    // A second component, as when another scene brings its own camera. It must take over the
    // existing objects, so the pointers stay equal and no second background appears.
    ScreenFitCamera* second = MakeScene();
    second->backgroundCanvasTemplate = "Test/BackgroundCanvas";
    harness.StepFrames(1);
    EXPECT_EQ(ScreenFitCamera::BackgroundCamera(), cameraObject);
    EXPECT_EQ(ScreenFitCamera::BackgroundCanvas(), canvasObject);
}

}  // namespace
}  // namespace Zavel::Scenes::Common::MainCamera
