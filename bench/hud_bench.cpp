// The play HUD's frame step with every single-play widget counting, with the heap
// allocations made per frame once the first second has passed.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/Master/Data/StageChallengeMaster.h"
#include "Scenes/Game/GameMission.h"
#include "Scenes/Game/GameParam.h"
#include "Scenes/Game/GameStageInfo.h"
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

// Only the HUD's own setters and UpdateProc are timed. The harness steps engine frames during the
// warm-up but not in the measured loop, so the cost of the engine's frame stays out of the result.
void BM_HudUpdateProc(benchmark::State& state) {
    // Declared first so that it is destroyed last, after the play parameters and missions below.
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
         std::string(UI::HudTemplates::FadePauseCanvas), std::string(UI::HudTemplates::PauseDialog),
         "", std::string(UI::HudTemplates::ContinueDialog)},
        nullptr, nullptr, nullptr, {}, {}, engine::Color::White(), engine::Color::White());
    // A stage play: the clear target and the three star challenges count with the rest.
    using Condition = Zavel::Common::Master::Data::StageChallengeMaster::ConditionType;
    Zavel::Scenes::Game::GameStageInfo::StageData data;
    // The list is optional and starts out empty, so it must be engaged before the loop appends to
    // it.
    data.challengeList.emplace();
    std::vector<std::shared_ptr<Zavel::Scenes::Game::GameMission>> missions;
    // The first score condition becomes the clear target; the score, combo and coin after it
    // become the three star challenges.
    for (Condition c : {Condition::score, Condition::score, Condition::combo, Condition::coin}) {
        // This reference points into the growing list, so it holds only until the next
        // emplace_back and must not be kept past this pass.
        auto& challenge = data.challengeList->emplace_back();
        challenge.stageChallengeMaster.emplace().conditionType = c;
        missions.push_back(std::make_shared<Zavel::Scenes::Game::GameMission>());
        missions.back()->Init(challenge, false);
    }
    // Shares ownership of missions 1 to 3, so updating them through subs updates the objects that
    // were also handed to play.
    const std::vector<std::shared_ptr<Zavel::Scenes::Game::GameMission>> subs(missions.begin() + 1,
                                                                              missions.end());
    Zavel::Scenes::Game::GameStageInfo stage;
    stage.Init(data, "map", "map", "stage", "stage", false, false);
    Zavel::Scenes::Game::GameParam play;
    play.Init(60, stage, {}, std::nullopt, nullptr, {}, nullptr, missions, {}, {}, std::nullopt,
              param, nullptr, nullptr);
    auto* hud = engine::SceneObject::Create("UIManager")->AddComponent<UI::UIManager>();
    hud->Init(play, {});
    hud->InitMissionClearTarget(play);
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
        // The time falls from 60 to about 10.02 seconds (2999 / 60 = 49.98 elapsed), then jumps
        // back to 60, so it never reaches zero however long the run.
        hud->SetTime(60.0f - static_cast<float>(frame % 3000) / 60.0f, 0.5f, true);
        hud->SetCombo(frame % 50, 1.0f);
        hud->SetFeverGaugeRate(static_cast<float>(frame % 100) / 100.0f);
        missions[0]->Update(score, 900'000'000);
        for (std::size_t i = 0; i < subs.size(); ++i) {
            // For i = 0, 1 and 2 the second argument is 500, 50,000 and 100,000.
            subs[i]->Update(frame, std::int64_t{500} * (i == 0 ? 1 : 100 * static_cast<int>(i)));
        }
        // Comes after the mission updates so that it passes on this frame's progress, not the last
        // one's.
        hud->SetMissionProgress(missions[0].get(), subs);
        hud->UpdateProc(1.0f / 60);
    };
    for (int i = 0; i < 60; ++i) {
        step();
        h.StepFrames(1);
    }
    {
        // The inner block ends the meter's life right after the loop, before the teardown of the
        // locals above.
        bench::AllocationMeter meter(state);
        for (auto _ : state) {
            step();
        }
    }
}
BENCHMARK(BM_HudUpdateProc)->Unit(benchmark::kMicrosecond);

}  // namespace
