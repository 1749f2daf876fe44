// The play HUD's frame step with every single-play widget counting, with the heap
// allocations made per frame once the first second has passed.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Scenes/Game/GameParam.h"
#include "Scenes/Game/UI/HudTemplates.h"
#include "Scenes/Game/UI/UIManager.h"
#include "Scenes/Game/UI/UIParam.h"
#include "allocation_counter.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/testing/harness.h"

namespace {

namespace UI = Zavel::Scenes::Game::UI;

void BM_HudUpdateProc(benchmark::State& state) {
    engine::testing::Harness h;
    engine::Screen::SetSize(640, 1136);
    auto* eye = engine::SceneObject::Create("Main Camera");
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(5.68f);
    camera->SetTaggedMain(true);
    UI::HudTemplates::Register(h.GetRuntime().Templates());
    auto param = std::make_shared<UI::UIParam>();
    param->Init(
        {std::string(UI::HudTemplates::GameCanvas), std::string(UI::HudTemplates::CountdownCanvas),
         std::string(UI::HudTemplates::LastBonusCanvas),
         std::string(UI::HudTemplates::FadeMovieCanvas),
         std::string(UI::HudTemplates::FadeSkillCanvas),
         std::string(UI::HudTemplates::FadePauseCanvas), "", "", ""},
        nullptr, nullptr, nullptr, {}, {}, engine::Color::White(), engine::Color::White());
    // A character stage: no missions needed, every counting widget on.
    Zavel::Scenes::Game::GameParam play;
    play.Init(60, std::nullopt, {}, std::nullopt, nullptr, {}, nullptr, {}, {}, {}, std::nullopt,
              param, nullptr, nullptr);
    auto* hud = engine::SceneObject::Create("UIManager")->AddComponent<UI::UIManager>();
    hud->Init(play, {});
    hud->SetFever(true);

    std::int64_t score = 0;
    int frame = 0;
    // Every target moves each frame, so every counter and digit row redraws.
    const auto step = [&] {
        ++frame;
        score += 9973;
        hud->SetScore(score);
        hud->SetFeverScore(score / 3);
        hud->SetCoin(frame * 7);
        hud->SetTime(60.0f - static_cast<float>(frame % 3000) / 60.0f, 0.5f, true);
        hud->SetCombo(frame % 50, 1.0f);
        hud->SetFeverGaugeRate(static_cast<float>(frame % 100) / 100.0f);
        hud->UpdateProc(1.0f / 60);
    };
    for (int i = 0; i < 60; ++i) {
        step();
        h.StepFrames(1);
    }
    {
        bench::AllocationMeter meter(state);
        for (auto _ : state) {
            step();
        }
    }
}
BENCHMARK(BM_HudUpdateProc)->Unit(benchmark::kMicrosecond);

}  // namespace
