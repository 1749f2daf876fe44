// The stage map's movies in the app, against the local servers, by taps: the first visit's
// opening movie follows its cut-in after half a second, over the map in its view mode; skip and
// No plays on from where it paused, skip and Yes ends it and the arrival goes on. In replay mode
// the opening replays its cut-in, then its movie to its end, then its text.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/StageMap/StageMapFrame.h"
#include "Scenes/StageMap/StageMapMovieViewPopup.h"
#include "engine/movie/movie_component.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "tests/stagemap/StageMapAppFixture.h"
#include "tests/support/expect_pixel.h"

namespace Zavel::Scenes::StageMap {
namespace {

// The opening movie's band, which grows from the frame's left edge.
constexpr engine::Color kOpeningBand{120 / 255.f, 200 / 255.f, 110 / 255.f, 1};

class StageMapMovieTest : public StageMapAppFixture {
protected:
    StageMapMovieTest() : StageMapAppFixture("stage_map_movie") {}

    static StageMapMovieViewPopup* Movie() {
        return engine::SceneObject::FindFirstActive<StageMapMovieViewPopup>();
    }
};

TEST_F(StageMapMovieTest, TheOpeningMovieFollowsItsCutinAndItsSkipAsks) {
    std::unique_ptr<engine::SoftwareBackend> owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend& backend = *owned;
    engine::RenderSystem render{harness.GetRuntime(), std::move(owned)};
    ASSERT_NO_FATAL_FAILURE(ArriveHome());
    auto* icon = engine::SceneObject::FindFirstActive<AreaMap::AreaMapStageMapIcon>();
    ASSERT_NE(icon, nullptr);
    Tap(ScreenCentreOf(*icon->Owner().Find("NormalImage")));
    ASSERT_TRUE(
        Pump([] { return framework_test::NewestDialogBody().find("MB") != std::string::npos; }));
    Tap(kStageMapYes);
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::StageMap));
    StageMapScene* scene = engine::SceneObject::FindFirstActive<StageMapScene>();
    ASSERT_NE(scene, nullptr);
    ASSERT_NO_FATAL_FAILURE(TapThroughCutin());
    EXPECT_EQ(Movie(), nullptr) << "half a second after the cut-in";
    ASSERT_TRUE(harness.StepUntil([] { return Movie() != nullptr; }, 60));
    StageMapMovieViewPopup& movie = *Movie();
    ASSERT_TRUE(harness.StepUntil([&movie] { return movie.IsPlayStarted(); }, 120));
    harness.StepFrames(6);
    backend.SaveScreenshot(
        (std::filesystem::temp_directory_path() / "zavel_stage_map_movie.png").string());
    TestSupport::ExpectPixel(backend, {4, 568}, kOpeningBand);

    // Skip, then No: it plays on from where it paused.
    Tap(ScreenCentreOf(movie.skipButton->Owner()));
    ASSERT_TRUE(harness.StepUntil([] { return DialogCount() > 0; }, 60));
    EXPECT_TRUE(movie.movieController->Player().IsPaused());
    Tap(kStageMapNo);
    harness.StepFrames(2);
    ASSERT_EQ(Movie(), &movie);
    EXPECT_FALSE(movie.movieController->Player().IsPaused());

    // Skip, then Yes: it ends, and the arrival goes on to the first visit's info popup.
    Tap(ScreenCentreOf(movie.skipButton->Owner()));
    ASSERT_TRUE(harness.StepUntil([] { return DialogCount() > 0; }, 60));
    Tap(kStageMapYes);
    ASSERT_TRUE(harness.StepUntil([] { return Movie() == nullptr; }, 60));
    ASSERT_NO_FATAL_FAILURE(FinishArrival(*scene));

    // Replay mode: the opening's cut-in, its movie played to its end, then its text.
    Tap(ScreenCentreOf(scene->Frame()->replayButton->Owner()));
    harness.StepFrames(2);
    Tap(ScreenPointOf(*scene, "opening"));
    ASSERT_NO_FATAL_FAILURE(TapThroughCutin());
    ASSERT_TRUE(harness.StepUntil([] { return Movie() != nullptr; }, 60));
    EXPECT_FALSE(scene->layerStageList->ActiveSelf()) << "the map in its view mode";
    ASSERT_TRUE(harness.StepUntil([] { return Movie() == nullptr; }, 300)) << "2 s of movie";
    EXPECT_TRUE(scene->layerStageList->ActiveSelf());
    ASSERT_NO_FATAL_FAILURE(TapThroughClearText());
}

}  // namespace
}  // namespace Zavel::Scenes::StageMap
