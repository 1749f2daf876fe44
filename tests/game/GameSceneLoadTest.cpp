/*
 * Loads the real Game scene through the scene manager, with a manager that only records, and
 * checks what the scene hands to it and when. The registered template builder creates that
 * manager, which writes into the running test's ManagerTrace through a file-level pointer. The
 * tests read the trace once the scene change has ended; they cover the normal load, the injected
 * seed, the default pack and a template that cannot be found.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/Resource/ResourceCollectLoader.h"
#include "Scenes/Game/GameManager.h"
#include "engine/core/random.h"
#include "tests/game/GameSceneFixture.h"

namespace Zavel::Scenes::Game {
namespace {

using Zavel::Common::Resource::ResourceCollectLoader;

// What the scene did to its manager, in order, with the generator's first draw after start.
struct ManagerTrace {
    std::vector<std::string> calls;
    // Stays null until Init runs, so the tests assert on it before reading through it.
    const GameParam* param = nullptr;
    std::uint32_t firstDraw = 0;
};
// The manager is created by the template builder, where a test cannot pass it anything, so it
// finds the trace here. The fixture sets the pointer before any load, because the manager uses it
// without a null check.
ManagerTrace* managerTrace = nullptr;

class RecordingManager : public GameManager {
public:
    // Does not call the base Init, so the real set-up does not run. Drawing here shows the state
    // of the shared generator at the moment a manager would begin its set-up.
    void Init() override {
        managerTrace->calls.push_back("Init");
        managerTrace->param = GetGameParam();
        managerTrace->firstDraw = engine::Random::Shared().NextUInt32();
    }
    void SetStartState() override { managerTrace->calls.push_back("SetStartState"); }

protected:
    void OnStart() override {
        GameManager::OnStart();
        managerTrace->calls.push_back("Start");
    }
};

class GameSceneLoadTest : public GameSceneFixture {
protected:
    GameSceneLoadTest() {
        managerTrace = &trace;
        RegisterManagerTemplate([](engine::SceneObject& parent) {
            auto* root = engine::SceneObject::Create("GameManagerSingle", &parent);
            root->AddComponent<RecordingManager>();
            return root;
        });
    }
    ~GameSceneLoadTest() override { managerTrace = nullptr; }

    ManagerTrace trace;
};

TEST_F(GameSceneLoadTest, LoadsThroughTheSceneChangeAndStartsTheManagerOnceOpen) {
    ASSERT_TRUE(LoadGame(CharaStagePack()));
    ASSERT_NE(Scene(), nullptr);
    EXPECT_EQ(Scene()->GetState(), GameScene::State::GameMove);
    ASSERT_NE(Scene()->GetGameManager(), nullptr);
    EXPECT_EQ(trace.calls, (std::vector<std::string>{"Init", "Start", "SetStartState"}))
        << "the start state waits for the open transition";

    ASSERT_NE(trace.param, nullptr) << "the parameters reach the manager before its Init";
    EXPECT_EQ(trace.param->LimitTime(), 60);
    EXPECT_EQ(trace.param->CharaParams().size(), 2u);
    EXPECT_EQ(trace.param->GetBlockTextureManager(), Scene()->GetBlockTextureManager().get());
    EXPECT_NE(Scene()->GetBlockTextureManager(), nullptr);

    const auto& data = Scene()->GetGameSceneData();
    EXPECT_EQ(data.MainSkill().CharaIndex, 0);
    auto& loader = *ResourceCollectLoader::Instance();
    EXPECT_FALSE(loader.IsCached(GameSceneLoadPaths::BlockIds(data).front()))
        << "the block step's pictures live only in the atlases";
    EXPECT_TRUE(loader.IsCached(GameSceneLoadPaths::HudTemplates.front()));
    EXPECT_TRUE(loader.IsCached(GameSceneLoadPaths::OtherIds(data).front()));
}

TEST_F(GameSceneLoadTest, TheInjectedSeedDecidesTheSharedGeneratorBeforeTheManagersSetUp) {
    // Has to come before the load, which seeds the generator; the base fixture clears the seed
    // again when the test ends.
    PlaySeed::Set(1234);
    ASSERT_TRUE(LoadGame(CharaStagePack()));
    // The first number of a fresh generator with the same seed matches only if nothing draws
    // between the seeding and the manager's Init.
    EXPECT_EQ(trace.firstDraw, engine::Random(1234).NextUInt32());
}

TEST_F(GameSceneLoadTest, WithoutAPackTheDefaultPackStandsIn) {
    // Set before the load, because the registered scene builder copies it into the scene component
    // when it creates the scene.
    defaultPack = CharaStagePack();
    ASSERT_TRUE(LoadGame(nullptr));
    EXPECT_EQ(Scene()->GetState(), GameScene::State::GameMove);
    ASSERT_NE(trace.param, nullptr);
    EXPECT_EQ(trace.param->CharaParams().size(), 2u);
}

TEST_F(GameSceneLoadTest, AMissingManagerTemplateEndsTheLoadInTheErrorScene) {
    // The old shelf goes first: its end puts the shipped package folder back.
    inBuild.reset();
    // The new shelf holds one unrelated text, so the lookup of the manager's template finds
    // nothing.
    inBuild = std::make_unique<ContentTest::InBuildShelf>(
        std::vector{TestSupport::TextEntry("Assets/_Zavel/Resources/InBuild/Other.txt", "x")});
    // Still succeeds: the helper waits only until no scene is loading, and the change to the Error
    // scene meets that too.
    ASSERT_TRUE(LoadGame(CharaStagePack()));
    EXPECT_EQ(SceneManager::Instance()->ActiveScene(), SceneBuildIndex::Error);
    EXPECT_TRUE(trace.calls.empty()) << "no manager was made";
    const auto exceptions = h.LogsOfType(engine::LogType::Exception);
    ASSERT_FALSE(exceptions.empty());
    EXPECT_NE(exceptions.front().condition.find(GameScene::ManagerTemplate), std::string::npos)
        << exceptions.front().condition;
}

}  // namespace
}  // namespace Zavel::Scenes::Game
