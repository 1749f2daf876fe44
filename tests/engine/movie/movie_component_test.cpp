/*
 * Checks how a movie component drives its player from the frame update and shows the result on a
 * sprite. The tests give the player generated movies, start it, step the harness by 0.1 s a frame
 * and compare states. The movies run at 10 frames a second, so each step is one movie frame.
 * Preparing takes three steps: a movie of n frames plays from step 3 and ends at step 3 + n. The
 * later tests follow the texture onto a sprite renderer, including copied and destroyed surfaces.
 */
#include "engine/movie/movie_component.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/harness.h"
#include "tests/support/movie_fixture.h"

using engine::MovieComponent;
using engine::MovieState;
using engine::SceneObject;
using namespace movie_fixture;

namespace {

// What a game controller does: the component's own update first, then its own check.
class EndWatcher : public MovieComponent {
public:
    std::vector<std::int64_t> endFrames;

protected:
    // The base update has to come first: it advances the player, so the end is seen in the very
    // frame it happens. Prepare then moves the state away from PlayEnded at once, which keeps the
    // same end from being recorded again in the next frame.
    void OnUpdate() override {
        MovieComponent::OnUpdate();
        if (Player().IsFrameAvailable() && Player().State() == MovieState::PlayEnded) {
            endFrames.push_back(engine::Time::FrameCount());
            Player().Prepare();
        }
    }
};

}  // namespace

TEST(MovieComponent, PlaysOnStartAndIsSteppedInItsOwnUpdate) {
    engine::testing::Harness h;
    auto* movie = SceneObject::Create("Movie")->AddComponent<EndWatcher>();
    movie->Player().SetData(Movie(3));
    // Set before the first step, because that step is when the component starts.
    movie->SetPlayOnStart(true);
    h.StepFrames(1, 0.1);  // start, then the header
    EXPECT_EQ(movie->Player().State(), MovieState::WaitingToPrepare);
    h.StepFrames(2, 0.1);
    EXPECT_EQ(movie->Player().State(), MovieState::Playing);
    EXPECT_EQ(engine::Time::FrameCount(), 3);
    h.StepFrames(2, 0.1);
    EXPECT_TRUE(movie->endFrames.empty());
    // Playing began in step 3, and three movie frames of 0.1 s later, in step 6, the movie has
    // ended.
    h.StepFrames(1, 0.1);
    EXPECT_EQ(movie->endFrames, (std::vector<std::int64_t>{6})) << "seen in the frame it ended";
    EXPECT_EQ(movie->Player().State(), MovieState::DecodingHeader) << "prepared again";
    h.StepFrames(10, 0.1);
    EXPECT_EQ(movie->endFrames.size(), 1u) << "called back once";
    // Prepare alone stops at Ready; the movie does not play again until it is told to.
    EXPECT_EQ(movie->Player().State(), MovieState::Ready);
}

TEST(MovieComponent, KeepsRealTimeWhenTheGameTimeIsScaled) {
    engine::testing::Harness h;
    auto* movie = SceneObject::Create("Movie")->AddComponent<MovieComponent>();
    movie->Player().SetData(Movie(3));
    movie->Player().Start();
    engine::Time::SetTimeScale(0);
    // Three steps to prepare and three to play. With a time scale of 0 game time stands still, so
    // the end is reached only because the movie runs on unscaled time.
    h.StepFrames(3 + 3, 0.1);
    EXPECT_EQ(movie->Player().State(), MovieState::PlayEnded);
}

TEST(MovieComponent, CuePointsArriveOnTheMainThreadInsideAFrame) {
    engine::testing::Harness h;
    auto* movie = SceneObject::Create("Movie")->AddComponent<MovieComponent>();
    movie->Player().SetData(Movie(3, 10000, {{"hit", 100}}));
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::int64_t> frames;
    movie->Player().SetCuePointCallback([&](const engine::MovieCuePoint&) {
        // Checked inside the callback, since only there can the calling thread be seen.
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        frames.push_back(engine::Time::FrameCount());
    });
    movie->Player().Start();
    h.StepFrames(10, 0.1);
    // Playback starts at time 0 in frame 3, so the cue at 100 ms is due one step later. The single
    // entry also shows that it arrives just once.
    EXPECT_EQ(frames, (std::vector<std::int64_t>{4})) << "frames 1-3 prepare, 4 is 0.1 s in";
}

TEST(MovieComponent, AnInactiveObjectHoldsItsMovie) {
    engine::testing::Harness h;
    SceneObject* object = SceneObject::Create("Movie");
    auto* movie = object->AddComponent<MovieComponent>();
    movie->Player().SetData(Movie(3));
    movie->Player().Start();
    object->SetActive(false);
    h.StepFrames(10, 0.1);
    // Start itself sets DecodingHeader; going further takes updates, which an inactive object does
    // not get.
    EXPECT_EQ(movie->Player().State(), MovieState::DecodingHeader);
}

TEST(MovieComponent, ACopiedObjectCopiesTheMovieAndPlaysItOnItsOwn) {
    engine::testing::Harness h;
    SceneObject* original = SceneObject::Create("SkillMovie");
    auto* movie = original->AddComponent<MovieComponent>();
    movie->SetMoviePath("Ids/CharaCard/c1/skill_movie_c1");
    movie->SetPlayOnStart(true);
    auto* copy = SceneObject::Instantiate(*original, nullptr)->GetComponent<MovieComponent>();
    EXPECT_EQ(copy->MoviePath(), "Ids/CharaCard/c1/skill_movie_c1");
    EXPECT_TRUE(copy->PlayOnStart());

    // The two movies differ in length so that the players can be told apart: after 5 steps the one
    // with two frames has ended (3 + 2), while the other needs a sixth.
    movie->Player().SetData(Movie(2));
    copy->Player().SetData(Movie(3));
    h.StepFrames(3, 0.1);
    EXPECT_EQ(movie->Player().State(), MovieState::Playing);
    EXPECT_EQ(copy->Player().State(), MovieState::Playing);
    // Each player has a texture of its own; a shared one would let the two movies overwrite each
    // other's frames.
    EXPECT_NE(movie->Player().FrameTexture(), copy->Player().FrameTexture());
    h.StepFrames(2, 0.1);
    EXPECT_EQ(movie->Player().State(), MovieState::PlayEnded);
    EXPECT_EQ(copy->Player().State(), MovieState::Playing);
}

namespace {

// A movie of one colour per frame, of the given size.
Bytes SizedMovie(std::uint32_t width, std::uint32_t height, int frames) {
    Layout layout;
    layout.width = width;
    layout.height = height;
    // Each frame is one solid colour that depends on its index, so a single pixel is enough to
    // tell which frame is shown.
    for (int k = 0; k < frames; ++k) {
        layout.frames.push_back(
            Png(static_cast<int>(width), static_cast<int>(height), FrameColour(k)));
    }
    return Write(layout);
}

// Members are initialised in the order of declaration, and that order matters: the harness must
// exist before the object is created, and the object before its components. Destruction runs in
// reverse, so the harness goes last.
struct SpriteSurface {
    engine::testing::Harness h;
    SceneObject* object = SceneObject::Create("Movie");
    engine::SpriteRenderer* renderer = object->AddComponent<engine::SpriteRenderer>();
    MovieComponent* movie = object->AddComponent<MovieComponent>();

    // Reads the first pixel only. The renderer must already have a sprite, so tests check for null
    // before calling this.
    Rgba Shown() const {
        const auto& p = renderer->GetSprite()->texture->Pixels();
        return {p[0], p[1], p[2], p[3]};
    }
};

}  // namespace

TEST(MovieComponent, ASpriteSurfaceShowsTheFramesAndFollowsANewFrameSize) {
    SpriteSurface s;
    s.movie->SetSurface(*s.renderer, 2);
    s.movie->Player().SetData(SizedMovie(4, 2, 3));
    s.movie->Player().Start();
    EXPECT_EQ(s.renderer->GetSprite(), nullptr) << "no texture before preparing";
    s.h.StepFrames(3, 0.1);
    ASSERT_NE(s.renderer->GetSprite(), nullptr);
    EXPECT_EQ(s.renderer->GetSprite()->texture, s.movie->Player().FrameTexture());
    EXPECT_FLOAT_EQ(s.renderer->Bounds().width, 2) << "4 texels at 2 to the unit";
    EXPECT_EQ(s.Shown(), FrameColour(0));
    s.h.StepFrames(1, 0.1);
    EXPECT_EQ(s.Shown(), FrameColour(1)) << "each frame lands in the shown texture";

    // Kept to compare with the sprite after the restart: a movie of the same size must reuse the
    // very same sprite, not just an equal one.
    engine::SpritePtr first = s.renderer->GetSprite();
    s.movie->Player().SetData(SizedMovie(4, 2, 2));  // same size: the texture stays
    s.movie->Player().Start();
    s.h.StepFrames(3, 0.1);
    EXPECT_EQ(s.renderer->GetSprite(), first);

    s.movie->Player().SetData(SizedMovie(6, 4, 2));  // another size: a new texture
    s.movie->Player().Start();
    s.h.StepFrames(3, 0.1);
    EXPECT_EQ(s.renderer->GetSprite()->texture, s.movie->Player().FrameTexture());
    EXPECT_EQ(s.renderer->GetSprite()->texture->Width(), 6);
    // The texels per unit divide the frame size, so 0 is refused with an exception.
    EXPECT_THROW(s.movie->SetSurface(*s.renderer, 0), std::invalid_argument);
}

TEST(MovieComponent, ASurfaceSetAfterPreparingGetsTheFrameAtOnce) {
    SpriteSurface s;
    s.movie->Player().SetData(SizedMovie(4, 2, 3));
    s.movie->Player().Prepare();
    s.h.StepFrames(3, 0.1);
    // No step follows: the component has to hand over the prepared texture within this call, as a
    // movie that is only prepared would otherwise leave the surface empty.
    s.movie->SetSurface(*s.renderer);
    ASSERT_NE(s.renderer->GetSprite(), nullptr);
    EXPECT_EQ(s.renderer->GetSprite()->texture, s.movie->Player().FrameTexture());
}

TEST(MovieComponent, ACopiedControllerShowsItsMovieOnTheCopiedSurface) {
    SpriteSurface s;
    s.movie->SetSurface(*s.renderer);
    // The copy's movie must point to the renderer on the copied object. If it kept the original's
    // renderer, the copied one would stay without a sprite and the original would get one, and
    // both checks at the end would fail.
    SceneObject* copy = SceneObject::Instantiate(*s.object, nullptr);
    auto* copiedMovie = copy->GetComponent<MovieComponent>();
    auto* copiedRenderer = copy->GetComponent<engine::SpriteRenderer>();
    copiedMovie->Player().SetData(SizedMovie(4, 2, 3));
    copiedMovie->Player().Start();
    s.h.StepFrames(3, 0.1);
    ASSERT_NE(copiedRenderer->GetSprite(), nullptr);
    EXPECT_EQ(copiedRenderer->GetSprite()->texture, copiedMovie->Player().FrameTexture());
    EXPECT_EQ(s.renderer->GetSprite(), nullptr) << "the original's surface is not touched";
}

TEST(MovieComponent, ADestroyedSurfaceIsLeftAlone) {
    SpriteSurface s;
    SceneObject* screen = SceneObject::Create("Screen");
    s.movie->SetSurface(*screen->AddComponent<engine::SpriteRenderer>());
    // The surface sits on another object, so it can go away while the movie component lives on.
    SceneObject::Destroy(screen);
    s.h.StepFrames(1, 0.1);
    s.movie->Player().SetData(SizedMovie(4, 2, 3));
    s.movie->Player().Start();
    s.h.StepFrames(4, 0.1);
    EXPECT_EQ(s.movie->Player().State(), MovieState::Playing);
    // The state alone is not enough: a movie could reach Playing and still have logged an
    // exception over the missing surface.
    EXPECT_TRUE(s.h.LogsOfType(engine::LogType::Exception).empty());
}
