/*
 * Small generated movies are written to temporary files and played through MovieController and
 * MovieControllerUI. Make puts a controller on a scene object and gives it its record; after that
 * the test steps the harness, since playing advances with the frames. Waits go through StepUntil
 * with a bound, so a movie that never gets there fails the test instead of hanging it. Counters
 * and lists filled by the record's callbacks show what ran and how often.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/Movies/MovieController.h"
#include "Common/Movies/MovieControllerUI.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/harness.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/loopback_tls.h"
#include "tests/support/movie_fixture.h"

namespace Zavel::Common::Movies {
namespace {

using engine::MovieState;

// A movie file of the project's own on disk, as a controller's record names one.
struct MovieOnDisk {
    engine::loopback::TempFile file;
    // Built from a range and not from a C string, so zero bytes inside the movie are kept.
    explicit MovieOnDisk(const movie_fixture::Bytes& bytes)
        : file(std::string(bytes.begin(), bytes.end())) {}
    std::string Path() const { return file.Path(); }
};

// One opaque black frame, drawn at the size the layout declares, so the declared and the decoded
// size agree.
movie_fixture::Bytes MovieOfSize(int width, int height) {
    movie_fixture::Layout layout;
    layout.width = width;
    layout.height = height;
    layout.frames.push_back(movie_fixture::Png(width, height, {0, 0, 0, 255}));
    return movie_fixture::Write(layout);
}

class MovieControllerTest : public testing::Test {
protected:
    engine::testing::Harness harness;

    void SetUp() override {
        // Registered before Boot, so the scene is known when the runtime starts. Its builder is
        // empty because the tests add their own objects through Make.
        harness.GetRuntime().Scenes().Register(0, "Movie", [] {});
        harness.Boot();
    }

    // The controller belongs to its scene object, so the returned pointer is valid only until that
    // object is destroyed. Make steps no frame, which leaves a test time to call SetPlayOnStart
    // before the first one.
    template <class Controller>
    Controller* Make(MovieInfomation info, bool withSprite = false) {
        auto* object = engine::SceneObject::Create("Movie");
        // Added ahead of the controller, so it is already on the object when the controller
        // arrives; the UI test later reads the movie's size from it.
        if constexpr (std::is_same_v<Controller, MovieControllerUI>) {
            object->AddComponent<engine::RectTransform>();
        }
        auto* controller = object->AddComponent<Controller>();
        if (withSprite) {
            controller->SetSurface(*object->AddComponent<engine::SpriteRenderer>());
        }
        controller->SetMovieInfomation(std::move(info));
        return controller;
    }
};

// 10 frames at 10 fps: one second of play.
const movie_fixture::Bytes kSecond = movie_fixture::Movie(10, 10000);

TEST_F(MovieControllerTest, ARendererMoviePreparesAtStartAndReportsItsEndOnce) {
    MovieOnDisk movie(kSecond);
    int ends = 0;
    MovieInfomation info(movie.Path());
    info.PlayEndCallback = [&] { ++ends; };
    auto* controller = Make<MovieController>(info);

    // Nothing has asked the player to prepare: the record's defaults are enough.
    ASSERT_TRUE(harness.StepUntil([&] { return controller->IsReady(); }, 10));
    EXPECT_FLOAT_EQ(controller->GetPlayLength(), 1.0f);
    controller->Player().Start();
    harness.StepFrames(30);
    // Thirty steps are half a second of play. The movie's frames last 0.1 s each, so the margin
    // allows for being one frame off.
    EXPECT_NEAR(controller->GetPlayTime(), 0.5f, 0.11f);
    EXPECT_FALSE(controller->IsPlayEnd());

    ASSERT_TRUE(harness.StepUntil([&] { return controller->IsPlayEnd(); }, 60));
    harness.StepFrames(120);
    EXPECT_EQ(ends, 1) << "resting at the end is one end, not one per frame";
    EXPECT_TRUE(controller->IsPlayEnd());

    // Starting again must also rearm the end callback, or the count would stay at one.
    controller->Player().Start();
    ASSERT_TRUE(harness.StepUntil([&] { return ends == 2; }, 120)) << "a second play ends again";
    harness.StepFrames(10);
    EXPECT_EQ(ends, 2);
}

TEST_F(MovieControllerTest, AControllerThatAsksForItDestroysItselfAtTheEnd) {
    MovieOnDisk movie(movie_fixture::Movie(2, 60000));
    int ends = 0;
    // The counter spans both controller types, so the two ends expected below are one for each.
    for (bool ui : {false, true}) {
        SCOPED_TRACE(ui ? "MovieControllerUI" : "MovieController");
        MovieInfomation info(movie.Path());
        info.IsDestroy = true;
        info.PlayEndCallback = [&] { ++ends; };
        engine::MovieComponent* controller =
            ui ? static_cast<engine::MovieComponent*>(Make<MovieControllerUI>(info))
               : Make<MovieController>(info);
        controller->SetPlayOnStart(true);
        // Turns false once the object is gone, while the raw controller pointer would dangle. That
        // pointer must not be used after the wait.
        engine::Ref<engine::SceneObject> object(&controller->Owner());
        ASSERT_TRUE(harness.StepUntil([&] { return !object; }, 60));
    }
    EXPECT_EQ(ends, 2);
}

TEST_F(MovieControllerTest, AutoScalingKeepsTheMoviesOwnAspect) {
    MovieOnDisk wide(MovieOfSize(640, 360));
    MovieOnDisk tall(MovieOfSize(360, 640));
    struct Case {
        const char* name;
        const MovieOnDisk& movie;
        bool spriteSurface;
        bool autoScaling;
        engine::Vec3 scale;
        engine::Vec2 shownSize;  // world units; 1 × 1 at scale 1 without a sprite
    };
    // With scaling on, the longer side comes to 5.76 units. The unit quad needs the full size as
    // its scale: 5.76 and 5.76 × 360 / 640 = 3.24. The sprite already measures 6.4 × 3.6 units, so
    // 0.9 on both axes gives the same 5.76 × 3.24. With scaling off it stays at 6.4 × 3.6.
    const Case cases[] = {
        {"640 × 360 on a unit quad", wide, false, true, {5.76f, 3.24f, 1}, {5.76f, 3.24f}},
        {"640 × 360 as a sprite", wide, true, true, {0.9f, 0.9f, 1}, {5.76f, 3.24f}},
        {"360 × 640 as a sprite", tall, true, true, {0.9f, 0.9f, 1}, {3.24f, 5.76f}},
        {"auto-scaling off", wide, true, false, {1, 1, 1}, {6.4f, 3.6f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MovieInfomation info(c.movie.Path());
        info.IsAutoScaling = c.autoScaling;
        auto* controller = Make<MovieController>(info, c.spriteSurface);
        controller->SetPlayOnStart(true);
        ASSERT_TRUE(harness.StepUntil([&] { return controller->Player().IsFrameAvailable(); }, 10));
        // One more step after the first frame is available, so the controller has had a turn to
        // apply the scale.
        harness.StepFrames(1);
        const engine::Vec3 scale = controller->Owner().GetTransform().LocalScale();
        EXPECT_NEAR(scale.x, c.scale.x, 1e-4);
        EXPECT_NEAR(scale.y, c.scale.y, 1e-4);
        EXPECT_FLOAT_EQ(scale.z, 1);
        // Stays 1 × 1 when the object has no sprite renderer, so the shown size is then the scale
        // itself.
        engine::Vec2 surface{1, 1};
        if (const auto* renderer = controller->Owner().GetComponent<engine::SpriteRenderer>()) {
            const auto& sprite = renderer->GetSprite();
            surface = {sprite->rect.width / sprite->pixelsPerUnit,
                       sprite->rect.height / sprite->pixelsPerUnit};
        }
        EXPECT_NEAR(surface.x * scale.x, c.shownSize.x, 1e-4);
        EXPECT_NEAR(surface.y * scale.y, c.shownSize.y, 1e-4);
        // The object is removed and a frame stepped before the next case, so two controllers do
        // not play side by side.
        engine::SceneObject::Destroy(&controller->Owner());
        harness.StepFrames(1);
    }
}

TEST_F(MovieControllerTest, CuePointsRunTheirActionsByNameOnce) {
    // Authoring tools pad names with NULs; the action is found by the name without them.
    MovieOnDisk movie(movie_fixture::Movie(
        10, 10000, {{std::string("open\0\0", 6), 200}, {"unknown", 300}, {"close", 600}}));
    std::vector<std::string> ran;
    MovieInfomation info(movie.Path());
    // The cue named "unknown" has no entry here. It must be passed over without keeping the later
    // "close" from running.
    info.CuePointCallbackDict["open"] = [&] { ran.push_back("open"); };
    info.CuePointCallbackDict["close"] = [&] { ran.push_back("close"); };
    auto* controller = Make<MovieController>(info);
    controller->SetPlayOnStart(true);

    ASSERT_TRUE(harness.StepUntil([&] { return controller->IsPlayEnd(); }, 120));
    // Further steps after the end would bring to light an action that runs twice.
    harness.StepFrames(10);
    EXPECT_EQ(ran, (std::vector<std::string>{"open", "close"}));
}

TEST_F(MovieControllerTest, AUiMovieIsSizedToItsFramesAndReadyAgainAfterItsEnd) {
    MovieOnDisk movie(MovieOfSize(64, 36));
    int ends = 0;
    MovieInfomation info(movie.Path());
    info.Type = MovieInfomation::ObjectType::ControllerUI;
    info.IsAutoPreapare = false;  // a UI controller prepares whatever the record says
    info.PlayEndCallback = [&] { ++ends; };
    auto* controller = Make<MovieControllerUI>(info);

    ASSERT_TRUE(
        harness.StepUntil([&] { return controller->Player().State() == MovieState::Ready; }, 10));
    controller->Player().Start();
    harness.StepFrames(1);
    // Read after the first step of play: the rectangle takes the movie's pixel size, 64 × 36.
    const engine::Vec2 size = controller->Owner().GetComponent<engine::RectTransform>()->Size();
    EXPECT_FLOAT_EQ(size.x, 64);
    EXPECT_FLOAT_EQ(size.y, 36);

    ASSERT_TRUE(harness.StepUntil([&] { return ends == 1; }, 30));
    // The test calls nothing between the end and this wait; the controller prepares the movie
    // again by itself.
    ASSERT_TRUE(
        harness.StepUntil([&] { return controller->Player().State() == MovieState::Ready; }, 10));
    // Time spent ready must not count as another end.
    harness.StepFrames(30);
    EXPECT_EQ(ends, 1);

    controller->Player().Start();
    ASSERT_TRUE(harness.StepUntil([&] { return ends == 2; }, 30)) << "it starts again at once";
}

}  // namespace
}  // namespace Zavel::Common::Movies
