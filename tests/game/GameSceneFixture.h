#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Common/Json/JsonConverter.h"
#include "Common/Loading/ScreenLoading/ScreenLoadingParameter.h"
#include "Common/Resource/AssetBundle/Loader/Loader/ItemIconLoader.h"
#include "Common/Transition/TransitionPattern.h"
#include "Scenes/Game/GameScene.h"
#include "Scenes/Game/PlaySeed.h"
#include "Scenes/Game/ToGameSceneDataPackFactory.h"
#include "Scenes/SceneManager.h"
#include "tests/content/InBuildShelf.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/support/bundle_shelf.h"

namespace Zavel::Scenes::Game {

// The skill of the stage packs' main card: six character blocks at random deleted.
inline const std::string kMainSkillDelete =
    R"("selectType": "BlockRandom", "selectParamJson":
           "{\"blockTarget\": \"Chara\", \"selectNum\": {\"num\": [{\"num\": 6, \"prob\": 1}]}}",
       "actionType": "Delete")";

// A character stage of 60 s (or the seconds given) with two characters (the first with a skill
// of cost 12, its kinds and JSON given as the fields of a start answer's skill), a chest and the
// continue price given.
inline std::shared_ptr<ToGameSceneDataPack> CharaStagePack(
    int seconds = 60, const std::string& mainSkill = kMainSkillDelete, int continueGem = 0) {
    namespace Protocol = Zavel::Common::Network::Http::Protocol;
    const std::string answer = R"({
        "puzzleSecond": )" + std::to_string(seconds) +
                               R"(, "continueGem": )" + std::to_string(continueGem) +
                               R"(, "continueTime": 10,
        "fuboList": [{"fuboId": "chara001", "score": 100, "skillRank": 3},
                     {"fuboId": "chara002", "score": 200, "skillRank": 1}],
        "chestList": [{"chestId": "c1", "second": 20, "grade": 1, "hp": 1}],
        "mainFuboSkill": {"charaCardId": "chara001", "cardRank": 3, "cost": 12, )" +
                               mainSkill + "}}";
    return ToGameSceneDataPackFactory::CreateToGameSceneDataPackStageChara(
        Zavel::Common::Json::JsonConverter::FromJson<Protocol::StagecharaPuzzleStartGameRespone>(
            answer)
            .value());
}

// An in-build object template built in code under `name`, as the app's in-build bundle holds it.
inline engine::BundleEntry InBuildTemplateEntry(const std::string& path, const std::string& name) {
    const std::string description = "template " + name;
    return {"Assets/_Zavel/Resources/InBuild/" + path + ".prefab",
            engine::AssetType::ObjectTemplate,
            {description.begin(), description.end()}};
}

inline engine::BundleEntry ManagerTemplateEntry() {
    return InBuildTemplateEntry(GameScene::ManagerTemplate,
                                std::string("InBuild/") + GameScene::ManagerTemplate);
}

// The app booted into a bare scene, with the real Game scene under its build index and the
// manager's template in the in-build bundle (unless a test leaves it out). A test registers the
// manager's template builder.
class GameSceneFixture : public framework_test::FrameworkFixture {
protected:
    static inline const std::string SmallIconPath =
        Zavel::Common::Resource::AssetBundle::Loader::Loader::ItemIconLoader::SmallIconPath(
            Zavel::Common::Network::Http::Protocol::Data::ItemType::none);

    GameSceneFixture() {
        h.GetRuntime().Scenes().Register(static_cast<int>(SceneBuildIndex::Error), "Error", [] {
            engine::SceneObject::Create("Error")->AddComponent<framework_test::BareScene>();
        });
        h.GetRuntime().Scenes().Register(static_cast<int>(SceneBuildIndex::Game), "Game", [this] {
            auto* scene = engine::SceneObject::Create("GameScene")->AddComponent<GameScene>();
            scene->defaultDataPack = defaultPack;
        });
    }
    ~GameSceneFixture() override { PlaySeed::Set(std::nullopt); }

    void RegisterManagerTemplate(engine::TemplateBuilder builder) {
        h.GetRuntime().Templates().Register(std::string("InBuild/") + GameScene::ManagerTemplate,
                                            std::move(builder));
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

    // The pack the next Game scene falls back on.
    std::shared_ptr<ToGameSceneDataPack> defaultPack;
    // The manager's template and the small item icon's, which the HUD's currency icons use.
    std::unique_ptr<ContentTest::InBuildShelf> inBuild =
        std::make_unique<ContentTest::InBuildShelf>(std::vector{
            ManagerTemplateEntry(), InBuildTemplateEntry(SmallIconPath, SmallIconPath)});
    TestSupport::BundleShelf shelf;
};

}  // namespace Zavel::Scenes::Game
