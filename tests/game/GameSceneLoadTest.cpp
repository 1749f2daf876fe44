#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/Json/JsonConverter.h"
#include "Common/Loading/ScreenLoading/ScreenLoadingParameter.h"
#include "Common/Resource/ResourceCollectLoader.h"
#include "Common/Transition/TransitionPattern.h"
#include "Scenes/Game/GameScene.h"
#include "Scenes/Game/PlaySeed.h"
#include "Scenes/Game/ToGameSceneDataPackFactory.h"
#include "Scenes/SceneManager.h"
#include "engine/core/random.h"
#include "tests/content/InBuildShelf.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/support/bundle_shelf.h"

namespace Zavel::Scenes::Game {
namespace {

namespace Protocol = Zavel::Common::Network::Http::Protocol;
using Common::Resource::ResourceCollectLoader;

// What the scene did to its manager, in order, with the generator's first draw after start.
struct ManagerTrace {
    std::vector<std::string> calls;
    const GameParam* param = nullptr;
    std::uint32_t firstDraw = 0;
};
ManagerTrace* managerTrace = nullptr;
// The pack the next Game scene is configured with.
std::shared_ptr<ToGameSceneDataPack> configuredDefaultPack;

class RecordingManager : public GameManager {
public:
    void Init() override {
        managerTrace->calls.push_back("Init");
        managerTrace->param = GetGameParam();
    }
    void SetStartState() override { managerTrace->calls.push_back("SetStartState"); }

protected:
    void OnStart() override {
        GameManager::OnStart();
        managerTrace->calls.push_back("Start");
        managerTrace->firstDraw = engine::Random::Shared().NextUInt32();
    }
};

const char* charaStageAnswer = R"({
    "puzzleSecond": 60,
    "fuboList": [{"fuboId": "chara001", "score": 100, "skillRank": 3},
                 {"fuboId": "chara002", "score": 200, "skillRank": 1}],
    "chestList": [{"chestId": "c1", "second": 20, "grade": 1, "hp": 1}],
    "mainFuboSkill": {"charaCardId": "chara001", "cardRank": 3, "cost": 12,
                      "selectType": "Random", "actionType": "Delete"}})";

std::shared_ptr<ToGameSceneDataPack> CharaStagePack() {
    return ToGameSceneDataPackFactory::CreateToGameSceneDataPackStageChara(
        Common::Json::JsonConverter::FromJson<Protocol::StagecharaPuzzleStartGameRespone>(
            charaStageAnswer)
            .value());
}

engine::BundleEntry ManagerTemplateEntry() {
    const std::string description = std::string("template InBuild/") + GameScene::ManagerTemplate;
    return {
        std::string("Assets/_Zavel/Resources/InBuild/") + GameScene::ManagerTemplate + ".prefab",
        engine::AssetType::ObjectTemplate,
        {description.begin(), description.end()}};
}

// The app booted into a bare scene, with the real Game scene under its build index and the
// manager's template in the in-build bundle (unless a test leaves it out).
class GameSceneLoadTest : public framework_test::FrameworkFixture {
protected:
    GameSceneLoadTest() {
        managerTrace = &trace;
        h.GetRuntime().Templates().Register(
            std::string("InBuild/") + GameScene::ManagerTemplate, [](engine::SceneObject& parent) {
                auto* root = engine::SceneObject::Create("GameManagerSingle", &parent);
                root->AddComponent<RecordingManager>();
                return root;
            });
        h.GetRuntime().Scenes().Register(static_cast<int>(SceneBuildIndex::Error), "Error", [] {
            engine::SceneObject::Create("Error")->AddComponent<framework_test::BareScene>();
        });
        h.GetRuntime().Scenes().Register(static_cast<int>(SceneBuildIndex::Game), "Game", [] {
            auto* scene = engine::SceneObject::Create("GameScene")->AddComponent<GameScene>();
            scene->defaultDataPack = configuredDefaultPack;
        });
    }
    ~GameSceneLoadTest() override {
        managerTrace = nullptr;
        configuredDefaultPack = nullptr;
        PlaySeed::Set(std::nullopt);
    }

    GameScene* Scene() {
        auto* object = h.Find("GameScene");
        return object ? object->GetComponent<GameScene>() : nullptr;
    }
    // Loads the Game scene with the pack and steps until the change has ended.
    bool LoadGame(std::shared_ptr<SceneDataPack> pack) {
        SceneManager::Instance()->LoadScene(
            SceneBuildIndex::Game, std::move(pack), Zavel::Common::Transition::Pattern::None,
            Zavel::Common::Loading::ScreenLoading::ScreenLoadingParameter(
                Zavel::Common::Loading::ScreenLoading::Pattern::None));
        return TestSupport::StepUntilLoaded(
            h, [] { return !SceneManager::Instance()->IsSceneLoading(); });
    }

    ManagerTrace trace;
    std::unique_ptr<ContentTest::InBuildShelf> inBuild =
        std::make_unique<ContentTest::InBuildShelf>(std::vector{ManagerTemplateEntry()});
    TestSupport::BundleShelf shelf;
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

TEST_F(GameSceneLoadTest, TheInjectedSeedDecidesTheSharedGenerator) {
    PlaySeed::Set(1234);
    ASSERT_TRUE(LoadGame(CharaStagePack()));
    EXPECT_EQ(trace.firstDraw, engine::Random(1234).NextUInt32());
}

TEST_F(GameSceneLoadTest, WithoutAPackTheDefaultPackStandsIn) {
    configuredDefaultPack = CharaStagePack();
    ASSERT_TRUE(LoadGame(nullptr));
    EXPECT_EQ(Scene()->GetState(), GameScene::State::GameMove);
    ASSERT_NE(trace.param, nullptr);
    EXPECT_EQ(trace.param->CharaParams().size(), 2u);
}

TEST_F(GameSceneLoadTest, AMissingManagerTemplateEndsTheLoadInTheErrorScene) {
    inBuild = std::make_unique<ContentTest::InBuildShelf>(
        std::vector{TestSupport::TextEntry("Assets/_Zavel/Resources/InBuild/Other.txt", "x")});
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
