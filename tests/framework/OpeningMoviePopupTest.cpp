/*
 * Plays the opening movie popup from shelved bundles and checks how it ends: by itself, by a tap,
 * with data that cannot play, and with no bundle at all. Play reports through an optional load
 * checker, which counts as unfinished while the popup is up. Because loading happens on a worker
 * thread, the tests first step until the player is running, then act, then check that the popup is
 * gone and the checker is balanced.
 */
#include "Scenes/Common/Popup/OpeningMoviePopup.h"

#include <gtest/gtest.h>

#include <optional>

#include "Common/Utility/LoadChecker.h"
#include "engine/core/runtime.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/support/movie_fixture.h"
#include "tests/support/opening_movie_bundles.h"

namespace {

using Zavel::Common::Utility::LoadChecker;
using Zavel::Scenes::Common::Popup::OpeningMoviePopup;

constexpr engine::Vec2 kMovieScreenCentre{320, 568};

// The popup and the authored movie as the downloaded content brings them.
class OpeningMoviePopupTest : public framework_test::FrameworkFixture {
protected:
    // Members are constructed before this body runs, so the shelf is ready to be filled, and every
    // test starts with the movie available.
    OpeningMoviePopupTest() {
        Zavel::TestSupport::ShelveOpeningMovie(shelf, Zavel::TestSupport::AuthoredOpeningMovie());
    }
    OpeningMoviePopup* Shown() { return engine::SceneObject::FindFirstActive<OpeningMoviePopup>(); }
    // The movie's bundle opens on a worker thread.
    bool StepUntilPlaying() {
        return Zavel::TestSupport::StepUntilLoaded(h, [&] {
            // The popup may not be there yet, or be gone already, so it is tested before its
            // player is read.
            return Shown() &&
                   Shown()->movieController->Player().State() == engine::MovieState::Playing;
        });
    }

    Zavel::TestSupport::BundleShelf shelf;
};

TEST_F(OpeningMoviePopupTest, TheAuthoredMoviePlaysToItsEndAndThePopupCloses) {
    ASSERT_TRUE(OpeningMoviePopup::IsFileExist());
    LoadChecker checker;
    OpeningMoviePopup::Play(&checker);
    EXPECT_FALSE(checker.IsFinish());
    EXPECT_EQ(popups->OpenCount(), 1u);

    ASSERT_TRUE(StepUntilPlaying());
    // The authored movie runs 3 s.
    h.StepFrames(150);
    EXPECT_FALSE(checker.IsFinish());
    ASSERT_TRUE(h.StepUntil([&] { return checker.IsFinish(); }, 60));
    h.StepFrames(1);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(popups->OpenCount(), 0u);
}

TEST_F(OpeningMoviePopupTest, ATapSkipsTheMovieAndGivesTheCheckerBack) {
    LoadChecker checker;
    // The caller's load makes the count 1 and Play adds its own. After the skip only the caller's
    // is left, so the checker is still unfinished until the LoadFinish below.
    checker.LoadStart();  // the caller's own load, which the popup leaves alone
    OpeningMoviePopup::Play(&checker);
    ASSERT_TRUE(StepUntilPlaying());

    Tap(kMovieScreenCentre, 3);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(popups->OpenCount(), 0u);
    EXPECT_FALSE(checker.IsFinish());
    checker.LoadFinish();
    EXPECT_TRUE(checker.IsFinish()) << "the count is back where it was before Play";
}

TEST_F(OpeningMoviePopupTest, MovieDataThatCannotPlayClosesThePopupLikeASkip) {
    const movie_fixture::Bytes broken = {'Z', 'V', 'M', 'V', 1};
    // The null pointer stands for a bundle without movie data. The cast is needed because a plain
    // nullptr beside &broken would leave the list without a common type.
    for (const movie_fixture::Bytes* data :
         {&broken, static_cast<const movie_fixture::Bytes*>(nullptr)}) {
        SCOPED_TRACE(data ? "not a movie" : "no data");
        // A shelf of its own for each round, used in place of the fixture's playable movie.
        Zavel::TestSupport::BundleShelf other;
        Zavel::TestSupport::ShelveOpeningMovie(
            other, data ? std::optional<movie_fixture::Bytes>(*data) : std::nullopt);
        LoadChecker checker;
        OpeningMoviePopup::Play(&checker);
        ASSERT_TRUE(Zavel::TestSupport::StepUntilLoaded(h, [&] { return checker.IsFinish(); }));
        h.StepFrames(1);
        EXPECT_FALSE(Shown());
        EXPECT_EQ(popups->OpenCount(), 0u);
    }
}

// Before the download the title offers no movie; a call all the same closes at once.
TEST_F(OpeningMoviePopupTest, WithoutThePopupsBundleThereIsNoMovie) {
    Zavel::TestSupport::BundleShelf empty;
    EXPECT_FALSE(OpeningMoviePopup::IsFileExist());
    LoadChecker checker;
    OpeningMoviePopup::Play(&checker);
    // Checked without stepping a frame, so the checker has to be released within Play itself.
    EXPECT_TRUE(checker.IsFinish());
    EXPECT_EQ(popups->OpenCount(), 0u);
}

TEST_F(OpeningMoviePopupTest, PlayWorksWithoutAChecker) {
    // Without a checker the popup's disappearance is the only sign of the end, so that is what is
    // checked.
    OpeningMoviePopup::Play(nullptr);
    ASSERT_TRUE(StepUntilPlaying());
    Tap(kMovieScreenCentre, 3);
    EXPECT_FALSE(Shown());
}

}  // namespace
