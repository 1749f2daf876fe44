/*
 * Renders scene changes in software and compares single pixels with the colours that the
 * transition state predicts. The fixture attaches a render system to the harness runtime, so
 * stepping frames also produces an image that the tests read through the backend. Each test boots,
 * puts up a white backdrop, starts a load and samples at a moment when the cover is partly or
 * fully up. FinishChange then ends the scene change before the fixture goes away.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "Common/Scene/OverlayCanvas.h"
#include "Common/Transition/ScreenFade.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "tests/framework/SceneChangeFixture.h"
#include "tests/support/expect_pixel.h"

namespace {

using engine::Color;
using framework_test::SceneBuildIndex;

// Sum of the absolute red, green and blue differences, from 0 to 3 for channels within 0 to 1;
// alpha is left out.
float Distance(Color a, Color b) {
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
}

using Zavel::TestSupport::ExpectPixel;

// The scene change drawn by the software renderer, over a white scene.
struct Screenshot : framework_test::SceneChangeFixture {
    engine::SoftwareBackend* backend = nullptr;
    std::unique_ptr<engine::RenderSystem> render;

    Screenshot() {
        auto owned = std::make_unique<engine::SoftwareBackend>();
        // The raw pointer is taken before the move, since the render system then owns the backend.
        // It stays valid as long as `render` does.
        backend = owned.get();
        render = std::make_unique<engine::RenderSystem>(h.GetRuntime(), std::move(owned));
    }
    void WhiteScene() {
        engine::SceneObject* canvas = Zavel::Common::Scene::OverlayCanvas::Create(
            "Backdrop", nullptr, Zavel::Common::Scene::OverlayCanvas::SortOrder::Default, false);
        Zavel::Common::Scene::OverlayCanvas::FullScreenImage("White", canvas, Color::White());
    }
    void Save(const std::string& name) { backend->SaveScreenshot(testing::TempDir() + name); }
};

TEST_F(Screenshot, TheFadeCoversTheSceneByItsCoverage) {
    Boot();
    WhiteScene();
    h.StepFrames(1);
    // Confirms that the backdrop really is white before the change, because the shade computed
    // later relies on it.
    ExpectPixel(*backend, 320, 568, Color::White());
    Manager().LoadScene(SceneBuildIndex::AreaMap);
    h.StepFrames(4);
    auto* fade = TransitionObject()->GetComponent<Zavel::Common::Transition::ScreenFade>();
    ASSERT_NE(fade, nullptr);
    const float covered = fade->Coverage();
    // The fade must be caught midway: near 0 or 1 the picture would hardly differ from a plain
    // white or fully covered one.
    ASSERT_GT(covered, 0.2f);
    ASSERT_LT(covered, 0.8f);
    Save("fade_transition.png");
    // White under a black cover keeps the uncovered share: a coverage of 0.4 leaves 0.6 in each
    // channel.
    const float shade = 1 - covered;
    // The centre and two points near opposite corners show that the cover reaches across the
    // screen evenly.
    for (auto [x, y] : {std::pair{5, 5}, std::pair{320, 568}, std::pair{634, 1130}}) {
        ExpectPixel(*backend, x, y, {shade, shade, shade, 1});
    }
    FinishChange();
}

TEST_F(Screenshot, TheNormalLoadingScreenShowsItsAnimationOnlyAfterItsDelay) {
    Boot();
    WhiteScene();
    // A load of one second keeps the loading screen up beyond its 0.4 s animation delay; a quick
    // load could end before the dots appear.
    sceneTrace.loadSeconds[SceneBuildIndex::AreaMap] = 1.0;
    Manager().LoadScene(SceneBuildIndex::AreaMap);
    // Waits for the loading screen to exist, for at most 30 frames, so the frames counted below
    // start from its appearance and not from the load call.
    ASSERT_TRUE(h.StepUntil([&] { return LoadingScreen() != nullptr; }, 30));
    h.StepFrames(1);
    const Color background{0.12f, 0.10f, 0.20f, 1};
    const int dotY = 568 - 200;
    ExpectPixel(*backend, 320, dotY, background);  // the background hides the dots
    ExpectPixel(*backend, 20, 20, background);

    // With the frame above this makes 31 frames, about 0.52 s.
    h.StepFrames(30);  // past 0.4 s
    Save("normal_loading.png");
    for (int x : {260, 320, 380}) {
        SCOPED_TRACE(x);
        // Asks only for a clear difference from the background, so the test does not depend on a
        // dot's exact colour at this frame.
        EXPECT_GT(Distance(backend->PixelAt(x, dotY), background), 0.2f) << "a dot shows";
    }
    ExpectPixel(*backend, 20, 20, background);
    FinishChange();
}

}  // namespace
