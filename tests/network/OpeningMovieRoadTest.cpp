#include <gtest/gtest.h>

#include <memory>

#include "Scenes/Common/Popup/OpeningMoviePopup.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "tests/network/ContentAppFixture.h"
#include "tests/support/bundle_shelf.h"

namespace Zavel::TestSupport {
namespace {

using Scenes::Common::Popup::OpeningMoviePopup;

class OpeningMovieRoadTest : public ContentAppFixture {
protected:
    OpeningMovieRoadTest() : ContentAppFixture("opening_movie_road") {}

    static OpeningMoviePopup* Shown() {
        return engine::SceneObject::FindFirstActive<OpeningMoviePopup>();
    }
};

// The title offers the opening movie only once its bundles have come with the standard set: then,
// left alone past 90 s, it plays the downloaded movie.
TEST_F(OpeningMovieRoadTest, TheTitlePlaysTheDownloadedMovieAfterNinetyIdleSeconds) {
    DownloadTheStandardSet([this] {
        EXPECT_FALSE(OpeningMoviePopup::IsFileExist());
        harness.StepFrames(800, 0.125);
        EXPECT_EQ(Shown(), nullptr) << "no movie before the content is on the device";
    });
    ASSERT_TRUE(OpeningMoviePopup::IsFileExist());
    ASSERT_TRUE(harness.StepUntil([] { return Shown() != nullptr; }, 800, 0.125));
    ASSERT_TRUE(StepUntilLoaded(harness, [] {
        return Shown() && Shown()->movieController->Player().State() == engine::MovieState::Playing;
    }));

    auto owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend* backend = owned.get();
    engine::RenderSystem render(harness.GetRuntime(), std::move(owned));
    harness.StepFrames(1);
    backend->SaveScreenshot(::testing::TempDir() + "zavel_opening_movie.png");
    // The first frame's night sky across the popup's band, black below it (origin lower-left).
    const engine::Color sky = backend->PixelAt(320, 636);
    EXPECT_GT(sky.b, 0.4f);
    EXPECT_LT(sky.r, 0.2f);
    const engine::Color below = backend->PixelAt(320, 100);
    EXPECT_LT(below.r + below.g + below.b, 0.05f);
}

}  // namespace
}  // namespace Zavel::TestSupport
