#include <gtest/gtest.h>

#include "App/AppTemplates.h"
#include "Scenes/SceneManager.h"
#include "Scenes/Splash/SplashScene.h"
#include "Scenes/StandInScenes.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/testing/harness.h"

namespace {

using Zavel::Scenes::SceneBuildIndex;
using Zavel::Scenes::SceneManager;

// The game's own Splash in the booted app; the Title is a stand-in.
struct SplashSceneTest : ::testing::Test {
    engine::testing::Harness h;

    SplashSceneTest() {
        engine::Screen::SetSize(640, 1136);
        engine::Runtime& runtime = h.GetRuntime();
        Zavel::App::AppTemplates::Register(runtime.Templates());
        Zavel::Scenes::Splash::SplashScene::Register(runtime.Scenes());
        Zavel::Scenes::StandInScenes::Register(runtime.Scenes());
        h.Boot();
    }
    bool Visible(const char* path) {
        engine::SceneObject* o = h.Find(path);
        return o && o->ActiveInHierarchy();
    }
};

// The two splash screens show 2 s each and the Title is asked for 4 s after start, whatever
// the player taps meanwhile.
TEST_F(SplashSceneTest, TheTitleIsAskedForFourSecondsAfterStartAndTapsChangeNothing) {
    const engine::Vec2 taps[] = {{320, 568}, {10, 10}, {630, 1126}, {320, 200}};
    int tapped = 0;
    // Two frames a tap; stop two frames short of 4 s.
    while (engine::Time::ScaledTime() < 4.0 - 4.0 / 60) {
        h.Tap(0, taps[tapped++ % 4]);
        const double t = engine::Time::ScaledTime();
        SCOPED_TRACE(testing::Message() << "at " << t << " s");
        ASSERT_FALSE(SceneManager::Instance()->IsSceneLoading());
        ASSERT_EQ(SceneManager::Instance()->ActiveScene(), SceneBuildIndex::Splash);
        if (t < 2.0 - 1.0 / 60) {
            ASSERT_TRUE(Visible("SplashCanvas/SplashFirst"));
        } else if (t > 2.0 + 2.0 / 60) {
            ASSERT_TRUE(Visible("SplashCanvas/SplashSecond"));
            ASSERT_FALSE(Visible("SplashCanvas/SplashFirst"));
        }
    }
    ASSERT_TRUE(h.StepUntil([] { return SceneManager::Instance()->IsSceneLoading(); }, 4));
    EXPECT_NEAR(engine::Time::ScaledTime(), 4.0, 2.5 / 60);
    ASSERT_TRUE(h.StepUntil([] { return !SceneManager::Instance()->IsSceneLoading(); }, 300));
    EXPECT_EQ(SceneManager::Instance()->ActiveScene(), SceneBuildIndex::Title);
}

}  // namespace
