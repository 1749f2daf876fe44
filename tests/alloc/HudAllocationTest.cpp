// Its own program: the benchmarks' counting operator new replaces the global one here.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "allocation_counter.h"
#include "tests/hud/HudFixture.h"

using namespace Zavel::TestSupport::Hud;

namespace {

using HudAllocationTest = HudFixture;

TEST_F(HudAllocationTest, ASteadyFrameStepAllocatesNothingAfterTheFirstSecond) {
    using Condition = Zavel::Common::Master::Data::StageChallengeMaster::ConditionType;
    std::vector<std::shared_ptr<Zavel::Scenes::Game::GameMission>> missions;
    auto& hud = Build(StagePlay(
        StandardUIParam(), {Condition::score, Condition::score, Condition::combo, Condition::coin},
        missions));
    hud.InitMissionClearTarget(play);
    const std::vector<std::shared_ptr<Zavel::Scenes::Game::GameMission>> subs(missions.begin() + 1,
                                                                              missions.end());
    hud.SetFever(true);
    // Every target moves each frame, so every counter and digit row redraws; the numbers keep
    // their count of digits, as a place shown for the first time may grow the engine's lists.
    std::int64_t score = 1'000'000;
    int frame = 1000;
    const auto step = [&] {
        ++frame;
        score += 9973;
        hud.SetScore(score);
        hud.SetFeverScore(score);
        hud.SetCoin(1000 + frame);
        hud.SetTime(59.0f - static_cast<float>(frame % 2400) / 60.0f, 0.5f, true);
        hud.SetCombo(frame % 50, 1.0f);
        hud.SetFeverGaugeRate(static_cast<float>(frame % 100) / 100.0f);
        // The clear target and the star challenges move with the play too: the first star is
        // won from the start, the gauge fills towards the second.
        missions[0]->Update(score, 900'000'000);
        for (std::size_t i = 0; i < subs.size(); ++i) {
            subs[i]->Update(frame, std::int64_t{500} * (i == 0 ? 1 : 100 * static_cast<int>(i)));
        }
        hud.SetMissionProgress(missions[0].get(), subs);
        hud.UpdateProc(1.0f / 60);
    };
    // The first second, and on until the rolling rows have shown all their digits once: a
    // place shown for the first time is taken in by the engine's lists, which then keep room.
    const auto settled = [] {
        return Digits("GameCanvas/Game/Foreground/LabelScore/ScoreText").size() == 7 &&
               Digits("GameCanvas/Game/Foreground/LabelCoin/CoinText").size() == 4;
    };
    for (int i = 0; i < 60 || (!settled() && i < 3000); ++i) {
        step();
        h.StepFrames(1);
    }
    ASSERT_TRUE(settled());
    const std::uint64_t before = bench::AllocationCount();
    // Engine frames between the steps, as in the play: objects a step shows are taken in by the
    // next frame.
    for (int i = 0; i < 600; ++i) {
        step();
        h.StepFrames(1);
    }
    EXPECT_EQ(bench::AllocationCount() - before, 0u);
}

}  // namespace
