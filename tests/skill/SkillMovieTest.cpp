/*
 * Drives a skill movie through choosing, preparing, playing, pausing and stopping, with frames
 * stepped by hand through the harness. Make builds the movie with a loader that logs every path it
 * is asked for and answers from the files map, so a test fills that map before calling Make and a
 * path left out counts as having no bytes. Prepare is a task and needs a component to run on,
 * which is why the tests create a separate Runner object. The order in each run is Prepare, wait
 * for IsReady, Play, then wait for IsPlay to turn false.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Scenes/Game/Skill/SkillMovie.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/testing/harness.h"
#include "tests/support/movie_fixture.h"

namespace Zavel::Scenes::Game::Skill {
namespace {

using engine::SceneObject;

// A skill's movies under a parent, over the engine's movie stand-in, with the loaded bytes of
// every path the card has.
class SkillMovieTest : public ::testing::Test {
protected:
    void SetUp() override {
        playerTemplate = SceneObject::Create("MovieTemplate");
        playerTemplate->AddComponent<engine::MovieComponent>();
        playerTemplate->SetActive(false);
        parent = SceneObject::Create("SkillParent");
    }

    SkillMovie Make(const std::string& imageId, int count) {
        SkillMovie movie;
        movie.Init(imageId, count, *playerTemplate, SkillMovie::BaseSortingOrder::Anime, parent,
                   [this](const std::string& path) -> const std::vector<std::uint8_t>* {
                       requested.push_back(path);
                       auto found = files.find(path);
                       // Null stands for a path without bytes. Otherwise the pointer goes into a
                       // map node, which stays where it is when further paths are added.
                       return found == files.end() ? nullptr : &found->second;
                   });
        return movie;
    }

    // Declared first, so it exists before SetUp creates any scene object and is destroyed after
    // the other members.
    engine::testing::Harness h;
    SceneObject* playerTemplate = nullptr;
    SceneObject* parent = nullptr;
    std::map<std::string, std::vector<std::uint8_t>> files;
    std::vector<std::string> requested;
};

TEST_F(SkillMovieTest, OneMovieUsesTheSinglePathAndThreeTheNumberedOnes) {
    Make("c01", 1);
    EXPECT_EQ(requested, (std::vector<std::string>{"Ids/CharaCard/c01/skill_movie_c01"}));
    requested.clear();
    const SkillMovie three = Make("c02", 3);
    EXPECT_EQ(requested, (std::vector<std::string>{"Ids/CharaCard/c02/skill_movie_c02_00",
                                                   "Ids/CharaCard/c02/skill_movie_c02_01",
                                                   "Ids/CharaCard/c02/skill_movie_c02_02"}));
    EXPECT_EQ(three.MovieCount(), 3);
    // One child from the first Make plus three from the second. The first SkillMovie was a
    // temporary and is already gone, so the child objects belong to the parent and outlive it.
    EXPECT_EQ(parent->ChildCount(), 4u);
    EXPECT_EQ(SkillMovie::SortingOrder(SkillMovie::BaseSortingOrder::Illust), 100);
    // A value that none of the orders cover gives 0 and does not throw.
    EXPECT_EQ(SkillMovie::SortingOrder(static_cast<SkillMovie::BaseSortingOrder>(5)), 0);
}

// Each cut-in picks one of the movies, shows it, prepares it a frame later, plays it to its end.
TEST_F(SkillMovieTest, EachUsePlaysOneOfTheMoviesToItsEnd) {
    for (int i = 0; i < 3; ++i) {
        // The paths end in two digits, so the fixed "0" in front works for indices below 10.
        files["Ids/CharaCard/c02/skill_movie_c02_0" + std::to_string(i)] = movie_fixture::Movie(2);
    }
    SkillMovie movie = Make("c02", 3);
    auto* runner = SceneObject::Create("Runner")->AddComponent<engine::MovieComponent>();
    // A fixed seed repeats the same draws on every run, so the spread checked at the end cannot
    // fail by chance now and then.
    engine::Random::SeedShared(4);
    std::vector<int> chosen(3, 0);
    for (int use = 0; use < 30; ++use) {
        movie.SetActiveAll(false);
        runner->StartTask(movie.Prepare());
        // Read before any frame is stepped, so the choice has to be made by the time StartTask
        // returns, although the movie is not ready yet.
        engine::MovieComponent* player = movie.movieAnimation();
        ASSERT_NE(player, nullptr);
        EXPECT_TRUE(player->Owner().ActiveSelf()) << "shown as it is chosen";
        EXPECT_FALSE(movie.IsReady());
        ASSERT_TRUE(h.StepUntil([&] { return movie.IsReady(); }, 10, 0.1));
        movie.Play();
        EXPECT_TRUE(movie.IsPlay());
        ASSERT_TRUE(h.StepUntil([&] { return !movie.IsPlay(); }, 10, 0.1));
        movie.Stop();
        EXPECT_FALSE(player->Owner().ActiveSelf());
        // The index is read after Stop, which therefore must not reset it.
        ++chosen[static_cast<std::size_t>(movie.MovieIndex())];
    }
    for (int count : chosen) {
        // Thirty uses over three movies average ten each; asking for at least four proves that all
        // are picked while leaving room for an uneven draw.
        EXPECT_GT(count, 3);
    }
}

// Refused bytes or none at all: the movie counts as ready once prepared and as ended at once,
// so that the skill waiting for it moves on.
TEST_F(SkillMovieTest, AMovieThatCannotPlayDoesNotHoldTheSkill) {
    // Three bytes that are no movie cover the refused case; c04 gets no entry at all, so the
    // loader answers null for it.
    files["Ids/CharaCard/c03/skill_movie_c03"] = {1, 2, 3};
    for (const char* card : {"c03", "c04"}) {
        SCOPED_TRACE(card);
        SkillMovie movie = Make(card, 1);
        auto* runner = SceneObject::Create("Runner")->AddComponent<engine::MovieComponent>();
        runner->StartTask(movie.Prepare());
        h.StepFrames(3, 0.1);
        EXPECT_TRUE(movie.IsReady());
        movie.Play();
        h.StepFrames(3, 0.1);
        EXPECT_FALSE(movie.IsPlay());
    }
}

TEST_F(SkillMovieTest, PauseHoldsEveryMovie) {
    files["Ids/CharaCard/c04/skill_movie_c04"] = movie_fixture::Movie(2);
    SkillMovie movie = Make("c04", 1);
    auto* runner = SceneObject::Create("Runner")->AddComponent<engine::MovieComponent>();
    runner->StartTask(movie.Prepare());
    ASSERT_TRUE(h.StepUntil([&] { return movie.IsReady(); }, 10, 0.1));
    movie.Play();
    movie.Pause(true);
    // Twenty steps pass while paused and the movie still reports that it is playing, so a skill
    // waiting for the end keeps waiting through a pause.
    h.StepFrames(20, 0.1);
    EXPECT_TRUE(movie.IsPlay());
    movie.Pause(false);
    EXPECT_TRUE(h.StepUntil([&] { return !movie.IsPlay(); }, 10, 0.1));
}

}  // namespace
}  // namespace Zavel::Scenes::Game::Skill
