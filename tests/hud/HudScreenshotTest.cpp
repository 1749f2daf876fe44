#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Common/Json/JsonConverter.h"
#include "Common/Network/Http/Protocol/StagecharaPuzzleStartGameRespone.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/CardPictureIdLoaders.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Common/Resource/AssetBundle/Loader/Loader/CardFrameLoaders.h"
#include "Common/Resource/ResourceCollectLoader.h"
#include "Scenes/Game/GameSceneSetup.h"
#include "Scenes/Game/ToGameSceneDataPackFactory.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "tests/hud/HudFixture.h"
#include "tests/support/expect_pixel.h"

using namespace Zavel::TestSupport::Hud;
using Zavel::TestSupport::ExpectPixel;

namespace {

// The reference screen drawn in software; screen pixels have their origin at the lower left
// and the canvases put the screen's centre at canvas (0, 0).
struct HudScreenshotTest : HudFixture {
    HudScreenshotTest() {
        auto owned = std::make_unique<engine::SoftwareBackend>();
        backend = owned.get();
        render = std::make_unique<engine::RenderSystem>(h.GetRuntime(), std::move(owned));
    }
    void Save(const char* name) {
        backend->SaveScreenshot((std::filesystem::path(::testing::TempDir()) / name).string());
    }

    engine::SoftwareBackend* backend = nullptr;
    std::unique_ptr<engine::RenderSystem> render;
};

// One pass of `over` at `alpha` on `under`.
engine::Color Blend(engine::Color under, engine::Color over, float alpha) {
    return {under.r * (1 - alpha) + over.r * alpha, under.g * (1 - alpha) + over.g * alpha,
            under.b * (1 - alpha) + over.b * alpha, 1};
}

TEST_F(HudScreenshotTest, StagePlayMidFeverDrawsTheFeverLooks) {
    auto& hud = Build(Mode::Mission);
    hud.SetFever(true);
    hud.SetFeverGaugeRate(0.5f);
    hud.SetScore(123456);
    hud.SetTime(42.3f, 0.3f, true);
    h.StepFrames(2);
    for (int i = 0; i < 300; ++i) {
        hud.UpdateProc(1.0f / 60);
    }
    h.StepFrames(1);
    Save("hud_stage_fever.png");

    // The board's backdrop in its fever look.
    ExpectPixel(*backend, 320, 568, {0.55f, 0.18f, 0.45f, 1});
    // The fever gauge, 552 wide at canvas y −470, filled over its left half.
    ExpectPixel(*backend, 320 - 200, 568 - 470, {1.0f, 0.45f, 0.8f, 1});
    ExpectPixel(*backend, 320 + 200, 568 - 470, {0.05f, 0.06f, 0.1f, 1});
    // The header's fever band under its three half-strength grey covers.
    engine::Color band{0.95f, 0.4f, 0.75f, 1};
    for (int i = 0; i < 3; ++i) {
        band = Blend(band, {0.5f, 0.5f, 0.5f, 1}, 128.0f / 255.0f);
    }
    ExpectPixel(*backend, 320 + 130, 568 + 552, band);
}

// A start answer's main and support cards and one scene card, with their pictures in the
// puzzle's cache as the scene's loading leaves them; the HUD's cards are built from them by the
// scene's own set-up.
TEST_F(HudScreenshotTest, StagePlayMidFeverDrawsBothCardBars) {
    using Zavel::Common::Json::JsonConverter;
    using Zavel::Scenes::Game::GameSceneSetup;
    namespace IdLoader = Zavel::Common::Resource::AssetBundle::Loader::IdLoader;
    using CharaFrame = Zavel::Common::Resource::AssetBundle::Loader::Loader::CharaCardFrameLoader;
    using SceneFrame = Zavel::Common::Resource::AssetBundle::Loader::Loader::SceneCardFrameLoader;
    const engine::Color card{0.2f, 0.4f, 0.9f, 1};
    const engine::Color frame{0.9f, 0.8f, 0.1f, 1};
    const auto answer = JsonConverter::FromJson<
        Zavel::Common::Network::Http::Protocol::StagecharaPuzzleStartGameRespone>(R"({
        "fuboList": [{"fuboId": "c1", "score": 100, "skillRank": 1, "frameType": "rank_high"},
                     {"fuboId": "c2", "score": 100, "skillRank": 1, "frameType": "rank_high"}],
        "mainFuboSkill": {"charaCardId": "c1", "cost": 10, "selectType": "BlockAll",
                          "selectParamJson": "{\"blockTarget\": \"Chara\"}",
                          "actionType": "Delete"},
        "supportFuboSkill": {"charaCardId": "c2", "cost": 10, "selectType": "BlockAll",
                             "selectParamJson": "{\"blockTarget\": \"Chara\"}",
                             "actionType": "Delete"},
        "sceneCardData1": {"sceneCardId": "s1", "rarity": 3, "rank": 1,
                           "skillData": {"cost": 8, "selectType": "BlockAll",
                                         "selectParamJson": "{\"blockTarget\": \"Chara\"}",
                                         "actionType": "Delete"}}})");
    ASSERT_TRUE(answer);
    const auto pack =
        Zavel::Scenes::Game::ToGameSceneDataPackFactory::CreateToGameSceneDataPackStageChara(
            *answer);
    const auto sceneData = GameSceneSetup::InitGameSceneData(*pack, {1, "player"});
    auto* cache = engine::SceneObject::Create("Pictures")
                      ->AddComponent<Zavel::Common::Resource::ResourceCollectLoader>();
    const std::string framePath = CharaFrame::GetCharaCardFrameName(
        CharaFrame::FrameType::Puzzle,
        Zavel::Common::Network::Http::Protocol::Data::CharaCardFrameGrade::rank_high);
    cache->AddObject(framePath, FlatTexture(frame));
    for (const char* id : {"c1", "c2"}) {
        cache->AddObject(IdLoader::CharaCardIdLoader::GetCardLargeName(id), FlatTexture(card));
        cache->AddObject(IdLoader::CharaCardIdLoader::GetCardGameName(id), FlatTexture(card));
    }
    cache->AddObject(IdLoader::SceneCardIdLoader::GetCardLargeName("s1"), FlatTexture(card));
    cache->AddObject(IdLoader::SceneCardIdLoader::GetCardMeidumName("s1"), FlatTexture(card));
    cache->AddObject(SceneFrame::GetFrameSpriteName(SceneFrame::FrameType::Puzzle, 3),
                     FlatTexture(frame));
    auto& hud = Build(PlayOf(Mode::Mission, StandardUIParam(nullptr, {0.2f, 0.6f, 0.3f, 1}, 1),
                             GameSceneSetup::CreateGameCharaParams(sceneData, cache),
                             GameSceneSetup::CreateGameSceneCardParams(sceneData, cache)));
    hud.SetFever(true);
    hud.PlayFirstAnime();
    h.StepFrames(60);
    hud.SetCharaSkillGaugeCheck(true);
    hud.SetCharaSkillGaugeRate(0, 1);
    hud.SetEnableCharaSkillButton(0, true);
    hud.SetCharaSkillGaugeRate(1, 0.5f);
    hud.SetSceneSkillGaugeRate(0, 0.25f);
    for (int i = 0; i < 60; ++i) {
        hud.UpdateProc(1.0f / 60);
        h.StepFrames(1);
    }
    Save("hud_stage_card_bars.png");

    // The main card waits on its button: the frame's rim around the card, 70 left of the
    // character bar's centre (x −160, y −385).
    ExpectPixel(*backend, 320 - 230 - 62, 568 - 385, frame);
    // The support card's gauge, filled over its lower half.
    ExpectPixel(*backend, 320 - 90, 568 - 385 - 30, {0.35f, 0.9f, 0.45f, 1});
    ExpectPixel(*backend, 320 - 90, 568 - 385 + 30, {0.05f, 0.06f, 0.1f, 1});
    // The empty scene slot keeps its lock.
    ExpectPixel(*backend, 320 + 230, 568 - 385, {0.4f, 0.4f, 0.45f, 1});
}

TEST_F(HudScreenshotTest, ABossStageDrawsItsClearTargetAsAGauge) {
    using Condition = Zavel::Common::Master::Data::StageChallengeMaster::ConditionType;
    std::vector<std::shared_ptr<Zavel::Scenes::Game::GameMission>> missions;
    auto& hud = Build(StagePlay(StandardUIParam(), {Condition::boss, Condition::score}, missions));
    ASSERT_EQ(play.GameMode(), Mode::Boss);
    hud.InitMissionClearTarget(play);
    missions[0]->Update(40, 100);
    hud.SetMissionProgress(missions[0].get(), {missions.begin() + 1, missions.end()});
    h.StepFrames(2);
    Save("hud_boss_clear_target.png");

    // The gauge, 226 wide about canvas x 175 at y 455, filled over its left 40 per cent.
    ExpectPixel(*backend, 320 + 100, 568 + 455, {0.9f, 0.2f, 0.25f, 1});
    ExpectPixel(*backend, 320 + 220, 568 + 455, {0.3f, 0.3f, 0.35f, 1});
}

}  // namespace
