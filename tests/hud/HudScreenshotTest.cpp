#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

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

TEST_F(HudScreenshotTest, StagePlayMidFeverDrawsBothCardBars) {
    using Zavel::Scenes::Game::GameCharaParam;
    using Zavel::Scenes::Game::GameSceneCardParam;
    const engine::Color card{0.2f, 0.4f, 0.9f, 1};
    const engine::Color frame{0.9f, 0.8f, 0.1f, 1};
    std::vector<GameCharaParam> charas(2);
    for (int i = 0; i < 2; ++i) {
        charas[static_cast<std::size_t>(i)].Init(
            0, "c", "cat", i, 100, 1, {FlatSprite(card), FlatSprite(card), FlatSprite(frame)}, {},
            false, false, -1);
    }
    std::vector<GameSceneCardParam> scenes(1);
    scenes[0].Init("s", 3, "name", 0, 1,
                   {FlatSprite(card), FlatSprite(card), FlatSprite(frame), nullptr});
    auto& hud = Build(
        PlayOf(Mode::Mission, StandardUIParam(nullptr, {0.2f, 0.6f, 0.3f, 1}, 1), charas, scenes));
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
