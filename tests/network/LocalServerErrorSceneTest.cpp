// The failure road in the running app, against the project's own game server on loopback: an
// exception in a scene other than Splash ends in the Error scene, whose report reaches the
// server once before the app ends.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "App/AppTemplates.h"
#include "Scenes/Error/ErrorScene.h"
#include "Scenes/SceneBase.h"
#include "Scenes/SceneBuildIndex.h"
#include "Scenes/SceneManager.h"
#include "engine/render/screen.h"
#include "tests/network/LocalServerFixture.h"
#include "tools/localserver/json_fields.h"

namespace Zavel::Scenes {
namespace {

class PlainScene : public SceneBase {
public:
    engine::Task LoadResources(std::shared_ptr<SceneDataPack>) override { co_return; }
    void Initialize(std::shared_ptr<SceneDataPack>) override {}
};

// Fails in its first frame after the change has opened it.
class FailingScene : public PlainScene {
public:
    static inline int updates = 0;

protected:
    void OnUpdate() override {
        ++updates;
        if (!SceneManager::Instance()->IsSceneLoading()) {
            throw std::runtime_error("title failed");
        }
    }
};

class LocalServerErrorSceneTest : public TestSupport::LocalServerFixture {};

TEST_F(LocalServerErrorSceneTest, AnExceptionInTheTitleIsReportedOnceAndEndsTheApp) {
    engine::Screen::SetSize(640, 1136);
    FailingScene::updates = 0;
    auto& scenes = harness.GetRuntime().Scenes();
    App::AppTemplates::Register(harness.GetRuntime().Templates());
    Error::ErrorScene::Register(scenes);
    scenes.Register(0, "Splash",
                    [] { engine::SceneObject::Create("SplashScene")->AddComponent<PlainScene>(); });
    scenes.Register(static_cast<int>(SceneBuildIndex::Title), "Title", [] {
        engine::SceneObject::Create("TitleScene")->AddComponent<FailingScene>();
    });
    harness.Boot();
    harness.StepFrames(1, 0.0);
    SceneManager::Instance()->LoadScene(
        SceneBuildIndex::Title, nullptr, Zavel::Common::Transition::Pattern::None,
        Zavel::Common::Loading::ScreenLoading::ScreenLoadingParameter(
            Zavel::Common::Loading::ScreenLoading::Pattern::None));

    ASSERT_TRUE(PumpUntilLogged(1));
    // The answer ends the app; the clock stands, so it is not the wait's limit.
    ASSERT_TRUE(Pump([&] { return harness.GetRuntime().IsQuitRequested(); }));
    EXPECT_EQ(scenes.ActiveSceneIndex(), static_cast<int>(SceneBuildIndex::Error));
    EXPECT_EQ(harness.Find("TitleScene"), nullptr);
    const int updatesAtTheEnd = FailingScene::updates;
    harness.StepFrames(3, 0.0);
    EXPECT_EQ(FailingScene::updates, updatesAtTheEnd);

    const auto log = server.Log().Entries();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].path, "client/error/log");
    ASSERT_TRUE(log[0].body);
    EXPECT_EQ(localserver::TextAt(*log[0].body, "errorType"), "Fatal");
    EXPECT_EQ(localserver::TextAt(*log[0].body, "tag"), "NotHandleException");
    const auto message = localserver::TextAt(*log[0].body, "message");
    ASSERT_TRUE(message);
    EXPECT_TRUE(message->starts_with("message=[title failed]\nstackTrace=[")) << *message;
}

}  // namespace
}  // namespace Zavel::Scenes
