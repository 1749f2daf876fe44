#include "Scenes/Common/Popup/OpeningMoviePopup.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "Common/Utility/LoadChecker.h"
#include "engine/core/runtime.h"
#include "engine/storage/app_paths.h"
#include "engine/storage/files.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/support/movie_fixture.h"

namespace {

using Zavel::Common::Utility::LoadChecker;
using Zavel::Scenes::Common::Popup::OpeningMoviePopup;

constexpr engine::Vec2 kScreenCentre{320, 568};

class OpeningMoviePopupTest : public framework_test::FrameworkFixture {
protected:
    OpeningMoviePopup* Shown() { return engine::SceneObject::FindFirstActive<OpeningMoviePopup>(); }
};

// A content folder of the test's own, holding the given movie data, or none.
class OtherMovieData {
public:
    explicit OtherMovieData(const movie_fixture::Bytes* bytes)
        : folder(std::filesystem::temp_directory_path() /
                 ("zavel_movie_content_" + std::to_string(::getpid()))),
          previous(engine::AppPaths::ContentDirectory()) {
        const auto file =
            folder / "resources" / (std::string(OpeningMoviePopup::MovieDataPath) + ".zvmv");
        std::filesystem::create_directories(file.parent_path());
        if (bytes) {
            EXPECT_FALSE(engine::WriteAllBytesAtomic(file, *bytes));
        }
        engine::AppPaths::SetContentDirectory(folder);
    }
    ~OtherMovieData() {
        engine::AppPaths::SetContentDirectory(previous);
        std::filesystem::remove_all(folder);
    }

private:
    std::filesystem::path folder;
    std::filesystem::path previous;
};

TEST_F(OpeningMoviePopupTest, TheAuthoredMoviePlaysToItsEndAndThePopupCloses) {
    ASSERT_TRUE(OpeningMoviePopup::IsFileExist());
    LoadChecker checker;
    OpeningMoviePopup::Play(&checker);
    EXPECT_FALSE(checker.IsFinish());
    EXPECT_EQ(popups->OpenCount(), 1u);

    h.StepFrames(5);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Shown()->movieController->Player().State(), engine::MovieState::Playing);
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
    checker.LoadStart();  // the caller's own load, which the popup leaves alone
    OpeningMoviePopup::Play(&checker);
    h.StepFrames(20);
    ASSERT_TRUE(Shown());
    ASSERT_EQ(Shown()->movieController->Player().State(), engine::MovieState::Playing);

    Tap(kScreenCentre, 3);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(popups->OpenCount(), 0u);
    EXPECT_FALSE(checker.IsFinish());
    checker.LoadFinish();
    EXPECT_TRUE(checker.IsFinish()) << "the count is back where it was before Play";
}

TEST_F(OpeningMoviePopupTest, MovieDataThatCannotPlayClosesThePopupLikeASkip) {
    const movie_fixture::Bytes broken = {'Z', 'V', 'M', 'V', 1};
    for (const movie_fixture::Bytes* data :
         {&broken, static_cast<const movie_fixture::Bytes*>(nullptr)}) {
        SCOPED_TRACE(data ? "not a movie" : "no data");
        OtherMovieData content(data);
        LoadChecker checker;
        OpeningMoviePopup::Play(&checker);
        ASSERT_TRUE(h.StepUntil([&] { return checker.IsFinish(); }, 10));
        h.StepFrames(1);
        EXPECT_FALSE(Shown());
        EXPECT_EQ(popups->OpenCount(), 0u);
    }
}

TEST_F(OpeningMoviePopupTest, PlayWorksWithoutAChecker) {
    OpeningMoviePopup::Play(nullptr);
    h.StepFrames(20);
    ASSERT_TRUE(Shown());
    Tap(kScreenCentre, 3);
    EXPECT_FALSE(Shown());
}

}  // namespace
