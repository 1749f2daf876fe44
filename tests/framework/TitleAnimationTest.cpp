// The title's start, prompt and lead-in animations, and the idle timer that plays the opening
// movie, on the booted app's manual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <string>
#include <thread>

#include "Common/Sounds/InBuildSoundCueName.h"
#include "Common/Utility/AnimationPlayer.h"
#include "Scenes/Common/Popup/OpeningMoviePopup.h"
#include "Scenes/Title/OpeningPlayer.h"
#include "Scenes/Title/TitleAnimationController.h"
#include "engine/animation/animation_clip.h"
#include "engine/movie/movie_component.h"
#include "engine/movie/movie_state.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/framework/SoundFixture.h"
#include "tests/support/opening_movie_bundles.h"

namespace {

using Zavel::Common::Animation::AnimationPlayer;
using Zavel::Common::Sounds::InBuildSoundCueName;
using Zavel::Scenes::Common::Popup::OpeningMoviePopup;
using Zavel::Scenes::Title::OpeningPlayer;
using Zavel::Scenes::Title::TitleAnimationController;
using Zavel::Scenes::Title::ToIntroductionAnimation;

// Sheet path and cue name joined by a slash, the form in which `Starts()` lists a sound.
const std::string kTitleBgm = "InBuild/Sounds/zvl_bgm_menu_title/zvl_bgm_menu_title";

// A clip with no tracks or events that does not loop: only its length matters to these tests.
engine::ClipPtr ClipOf(double seconds) {
    return std::make_shared<engine::AnimationClip>("Default", seconds, false,
                                                   std::vector<engine::ClipTrack>{},
                                                   std::vector<engine::ClipEvent>{});
}

// Auto play is off, so a player that reports playing was started by the code under test and not by
// its own activation.
AnimationPlayer* PlayerOf(engine::SceneObject* parent, const char* name, double seconds) {
    auto* object = engine::SceneObject::Create(name, parent);
    auto* player = object->AddComponent<AnimationPlayer>();
    player->SetDefaultClip(ClipOf(seconds));
    player->SetAutoPlay(false);
    return player;
}

struct TitleAnimationTest : framework_test::SoundSetUp, framework_test::FrameworkFixture {
    TitleAnimationController* controller = nullptr;

    // The logo's clip runs `logoSeconds`; every other clip runs longer or shorter around it.
    void BuildTitle(double logoSeconds, double leadInSeconds = 0.5) {
        // The root stays inactive until every reference is set, so the controller does not become
        // active with empty fields. Activating it and stepping one frame then starts it fully
        // wired.
        auto* root = engine::SceneObject::Create("CanvasTitle");
        root->SetActive(false);
        controller = root->AddComponent<TitleAnimationController>();
        controller->mainAnimationPlayer = PlayerOf(root, "Main", logoSeconds * 3);
        for (std::size_t i = 0; i < controller->characterAnimationPlayers.size(); ++i) {
            // Odd characters outlast the logo and even ones end early. With a logo of 0.5 s they
            // run 2 s and 0.125 s, while the main clip runs 1.5 s, so no other clip ends together
            // with the logo.
            controller->characterAnimationPlayers[i] =
                PlayerOf(root, "Chara", logoSeconds * static_cast<double>(i % 2 ? 4 : 0.25));
        }
        controller->logoAnimationPlayer = PlayerOf(root, "Logo", logoSeconds);
        controller->tapToStartAnimationPlayer = PlayerOf(root, "TapToStart", 1);
        controller->toIntroductionAnimator = root->AddComponent<engine::Animator>();
        auto* leadIn = engine::SceneObject::Create("ToIntroduction", root);
        auto* animation = leadIn->AddComponent<ToIntroductionAnimation>();
        animation->animationPlayer = PlayerOf(leadIn, "Player", leadInSeconds);
        controller->toIntroductionAnimation = animation;
        root->SetActive(true);
        h.StepFrames(1);
    }
};

TEST_F(TitleAnimationTest, TheStartAnimationEndsWithTheLogoClipWhateverTheOthersRun) {
    // Two logo lengths show that the callback follows the clip and not a fixed delay.
    for (const double logo : {0.5, 2.0}) {
        SCOPED_TRACE(logo);
        BuildTitle(logo);
        EXPECT_FALSE(controller->toIntroductionAnimator->Enabled());
        EXPECT_FALSE(controller->tapToStartAnimationPlayer->Owner().ActiveSelf());
        int calls = 0;
        controller->PlayStartAnimation([&] { ++calls; });
        EXPECT_TRUE(controller->mainAnimationPlayer->IsPlay());
        for (const auto& chara : controller->characterAnimationPlayers) {
            EXPECT_TRUE(chara->IsPlay());
        }
        // 0.125 is exact in binary, so the frames add up without rounding: 0.5 s is 4 frames and 2
        // s is 16. The callback must be absent after 3 or 15 frames and present one frame later.
        const int logoFrames = static_cast<int>(logo / 0.125);
        h.StepFrames(logoFrames - 1, 0.125);
        EXPECT_EQ(calls, 0);
        h.StepFrames(1, 0.125);
        EXPECT_EQ(calls, 1);
        // Another four logo lengths carry the clock past the end of the longest clip, which would
        // expose a second callback from any of the others.
        h.StepFrames(logoFrames * 4, 0.125);
        EXPECT_EQ(calls, 1) << "once";
        // The title is destroyed and a frame stepped before the next round builds its own, so two
        // controllers do not run side by side.
        engine::SceneObject::Destroy(&controller->Owner());
        h.StepFrames(1);
    }
}

TEST_F(TitleAnimationTest, ThePromptShowsAndTheLeadInCallsBackOnceItHasStopped) {
    BuildTitle(0.5, 1.0);
    EXPECT_FALSE(controller->toIntroductionAnimation->animationPlayer->IsPlay())
        << "nothing of the lead-in shows before it is played";
    controller->PlayTapToStartAnimation();
    EXPECT_TRUE(controller->tapToStartAnimationPlayer->Owner().ActiveSelf());
    EXPECT_TRUE(controller->tapToStartAnimationPlayer->IsPlay());
    EXPECT_TRUE(controller->toIntroductionAnimator->Enabled());

    bool finished = false;
    controller->PlayToIntroductionAnimation([&] { finished = true; });
    EXPECT_TRUE(controller->toIntroductionAnimation->animationPlayer->IsPlay());
    // Six frames make 0.75 s of the 1 s lead-in, so it is still running. Up to six more are
    // allowed, which reaches 1.5 s and leaves room for the callback to arrive some frames after
    // the clip's end.
    h.StepFrames(6, 0.125);
    EXPECT_FALSE(finished);
    EXPECT_TRUE(h.StepUntil([&] { return finished; }, 6, 0.125));
}

// Adds the opening movie's bundle, the title music and an `OpeningPlayer` to the title fixture.
// `BuildTitle` is not called, so the idle timer runs without the title's animations.
struct OpeningPlayerTest : TitleAnimationTest {
    Zavel::TestSupport::BundleShelf shelf;
    OpeningPlayer* opening = nullptr;

    OpeningPlayerTest() {
        Zavel::TestSupport::ShelveOpeningMovie(shelf, Zavel::TestSupport::AuthoredOpeningMovie());
        sheets->inBuild["InBuild/Sounds/zvl_bgm_menu_title"] =
            framework_test::OneCueSheet("zvl_bgm_menu_title", 2, true);
        // The music's sheet must be loaded up front so that the player can start the cue again
        // after the movie.
        Sound().LoadCueSheets(std::array{InBuildSoundCueName::zvl_bgm_menu_title}, {}, nullptr);
        opening = engine::SceneObject::Create("TitleScene")->AddComponent<OpeningPlayer>();
        h.StepFrames(1);
    }
    // Tells only that the popup is open; its movie may still be loading. `MoviePlaying` is the
    // stricter check.
    static bool MovieShown() {
        return engine::SceneObject::FindFirstActive<OpeningMoviePopup>() != nullptr;
    }
    static bool MoviePlaying() {
        auto* movie = engine::SceneObject::FindFirstActive<engine::MovieComponent>();
        return movie != nullptr && movie->Player().State() == engine::MovieState::Playing;
    }
    // Counts all starts so far, so a test has to compare the number before and after the step it
    // is checking.
    static long TitleBgmStarts() {
        const auto starts = Starts();
        return std::count(starts.begin(), starts.end(), kTitleBgm);
    }
};

// Idle time is summed from frames of 0.5 s, which add up to 90 exactly.
TEST_F(OpeningPlayerTest, OnlyIdlenessBeyondNinetySecondsPlaysTheMovie) {
    EXPECT_FALSE(opening->IsPlayable()) << "stopped until the title takes touches";
    // 200 frames of 0.5 s are 100 s, beyond the limit, yet nothing is counted until the player is
    // made playable.
    h.StepFrames(200, 0.5);
    EXPECT_FALSE(MovieShown());

    ASSERT_TRUE(opening->TrySetPlayable(true));
    h.StepFrames(180, 0.5);
    EXPECT_FLOAT_EQ(opening->LeaveSeconds(), 90.0f);
    // Frames of zero length let the player look at the total again without adding to it, which
    // proves that 90 s itself is not enough.
    h.StepFrames(2, 0.0);
    EXPECT_FALSE(MovieShown()) << "exactly 90 s";
    EXPECT_TRUE(opening->IsPlayable());
    // This frame brings the total to 90.5 s. The player stops being playable at once, while the
    // popup is given two more frames to appear.
    h.StepFrames(1, 0.5);
    EXPECT_FALSE(opening->IsPlayable());
    h.StepFrames(2);
    EXPECT_TRUE(MovieShown());
}

TEST_F(OpeningPlayerTest, TurningTouchOffAndOnRestartsTheCount) {
    ASSERT_TRUE(opening->TrySetPlayable(true));
    // 178 frames reach 89 s, one second short. The 10 s that follow with touch off would pass the
    // limit if they were counted.
    h.StepFrames(178, 0.5);
    EXPECT_TRUE(opening->TrySetPlayable(false));
    h.StepFrames(20, 0.5);
    EXPECT_FALSE(MovieShown()) << "no count while touch is off";
    ASSERT_TRUE(opening->TrySetPlayable(true));
    EXPECT_EQ(opening->LeaveSeconds(), 0.0f);
    // Counting from zero again, 180 frames make exactly 90 s and show nothing; the 181st makes
    // 90.5 s and opens the movie.
    h.StepFrames(180, 0.5);
    EXPECT_FALSE(MovieShown());
    h.StepFrames(1, 0.5);
    h.StepFrames(2);
    EXPECT_TRUE(MovieShown());
}

TEST_F(OpeningPlayerTest, AfterASkippedMovieTheTitleMusicReturnsAndTheNextNeedsNinetyMore) {
    ASSERT_TRUE(opening->TrySetPlayable(true));
    // 181 frames of 0.5 s give 90.5 s, the first total beyond the limit.
    h.StepFrames(181, 0.5);
    ASSERT_TRUE(h.StepUntil([] { return MovieShown(); }, 10));
    // The movie's data comes from its bundle on a worker, in real time: the skip tap counts
    // once it plays.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Zero-length frames let the loaded data be taken up without moving the game clock, and the
    // short sleep gives the worker real time to run. The deadline ends the loop if the movie never
    // starts, and the assertion after it then fails.
    while (!MoviePlaying() && std::chrono::steady_clock::now() < giveUp) {
        h.StepFrames(1, 0.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(MoviePlaying());
    // Taken while the movie plays, so the one extra start has to come from the title music
    // resuming after the skip.
    const long before = TitleBgmStarts();
    Tap({320, 568}, 3);
    ASSERT_TRUE(h.StepUntil([] { return !MovieShown(); }, 30));
    EXPECT_EQ(TitleBgmStarts(), before + 1);
    EXPECT_TRUE(opening->IsPlayable());
    // The few frames spent closing the movie may already count, so the test asks for under 1 s and
    // not for exactly 0.
    EXPECT_LT(opening->LeaveSeconds(), 1.0f);

    // 170 frames add 85 s to a count under 1 s, which stays below 86 s. Twelve more add 6 s, so
    // the total is at least 91 s whatever the count began at.
    h.StepFrames(170, 0.5);
    EXPECT_FALSE(MovieShown());
    h.StepFrames(12, 0.5);
    h.StepFrames(2);
    EXPECT_TRUE(MovieShown());
}

}  // namespace
