/*
 * Loads a plain scene through the scene manager in a window of a given shape, then reads single
 * pixels of the software-rendered frame to tell the scene from the black side bars. The parameter
 * carries the window size and three probe points, so one test body serves both shapes. The screen
 * size is set before the app boots and put back afterwards, because it outlives the test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "App/AppTemplates.h"
#include "Common/Loading/ScreenLoading/ScreenLoadingParameter.h"
#include "Scenes/SceneBase.h"
#include "Scenes/SceneBuildIndex.h"
#include "Scenes/SceneCamera.h"
#include "Scenes/SceneManager.h"
#include "Scenes/StandInScenes.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/software_backend.h"
#include "engine/testing/harness.h"

namespace {

using Zavel::Scenes::SceneBuildIndex;
using Zavel::Scenes::SceneManager;

// The stand-in scenes' clear colour.
constexpr engine::Color kSceneColour{0.93f, 0.90f, 0.84f, 1};

class FirstScene : public Zavel::Scenes::SceneBase {
public:
    // Nothing to load: co_return makes this a coroutine that finishes as soon as it runs.
    engine::Task LoadResources(std::shared_ptr<Zavel::Scenes::SceneDataPack>) override {
        co_return;
    }
    void Initialize(std::shared_ptr<Zavel::Scenes::SceneDataPack>) override {}
};

struct WindowShape {
    const char* name;
    int width, height;
    // Pixels (from the bottom left) and whether each shows the scene or a black side bar.
    struct Probe {
        int x, y;
        bool scene;
    } probes[3];
};

// GoogleTest finds this overload by argument-dependent lookup and prints the shape's name instead
// of the parameter's raw bytes.
void PrintTo(const WindowShape& s, std::ostream* os) {
    *os << s.name;
}

class ScreenFitCameraScreenshot : public ::testing::TestWithParam<WindowShape> {
protected:
    // The screen's size is process-wide; other tests expect the reference screen.
    void TearDown() override { engine::Screen::SetSize(640, 1136); }
};

TEST_P(ScreenFitCameraScreenshot, AStandInSceneIsFittedToTheWindowShape) {
    const WindowShape& shape = GetParam();
    engine::testing::Harness h;
    engine::Screen::SetSize(shape.width, shape.height);
    auto owned = std::make_unique<engine::SoftwareBackend>();
    // Ownership moves into the render system below, so this pointer is good just as long as render
    // lives.
    engine::SoftwareBackend* backend = owned.get();
    engine::RenderSystem render(h.GetRuntime(), std::move(owned));
    Zavel::App::AppTemplates::Register(h.GetRuntime().Templates());
    h.GetRuntime().Scenes().Register(0, "Splash", [] {
        Zavel::Scenes::SceneCamera::Create(engine::Color::Black());
        engine::SceneObject::Create("FirstScene")->AddComponent<FirstScene>();
    });
    Zavel::Scenes::StandInScenes::Register(h.GetRuntime().Scenes());
    h.Boot();
    h.StepFrames(1);
    SceneManager::Instance()->LoadScene(
        SceneBuildIndex::Gacha, nullptr, Zavel::Common::Transition::Pattern::None,
        Zavel::Common::Loading::ScreenLoading::ScreenLoadingParameter(
            Zavel::Common::Loading::ScreenLoading::Pattern::None));
    ASSERT_TRUE(h.StepUntil([] { return !SceneManager::Instance()->IsSceneLoading(); }, 60));
    // Loading has ended, but a frame with the new scene in it still has to be drawn before pixels
    // are read.
    h.StepFrames(1);
    // The shape's name in the path keeps the two runs from overwriting each other's picture.
    backend->SaveScreenshot(testing::TempDir() + "zavel_aspect_" + shape.name + ".png");

    for (const auto& probe : shape.probes) {
        const engine::Color c = backend->PixelAt(probe.x, probe.y);
        // In the 1536 by 2048 window the band is 2048 * 640 / 1136 = 1154 pixels wide, which
        // leaves about 191 on either side: x = 20 and x = 1516 fall in the bars, x = 768 in the
        // scene.
        const engine::Color expected = probe.scene ? kSceneColour : engine::Color::Black();
        SCOPED_TRACE(testing::Message() << "pixel " << probe.x << ", " << probe.y);
        EXPECT_NEAR(c.r, expected.r, 0.02);
        EXPECT_NEAR(c.g, expected.g, 0.02);
        EXPECT_NEAR(c.b, expected.b, 0.02);
    }
}

// A 4:3 window gets a centred band of the reference shape (width 0.751 of the window) with
// black bars; a taller 9:16 one keeps the whole window and sees a little more height.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ScreenFitCameraScreenshot,
    ::testing::Values(
        WindowShape{"Wide", 1536, 2048, {{20, 300, false}, {1516, 300, false}, {768, 300, true}}},
        WindowShape{"Tall", 1080, 1920, {{5, 300, true}, {1075, 300, true}, {540, 1900, true}}}),
    [](const ::testing::TestParamInfo<WindowShape>& info) { return std::string(info.param.name); });

}  // namespace
