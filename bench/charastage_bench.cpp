// The character stage's board opened from its answer of 60 masses and 80 lines with its
// templates already downloaded, until it shows its masses, with the frames it takes; a frame
// of the board while it glides after a mass's tap; and a frame of the board and of the select
// scene standing with the footer's stamina clock running, with their allocations; and the frame
// in which a character's tap on the select scene makes its row of 12 cards anew.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "Scenes/StagecharaSelectStage/UIStagecharaCharaButton.h"
#include "Scenes/StagecharaSelectStage/UIStagecharaCharaCardButton.h"
#include "Scenes/StagecharaSelectStage/UIStagecharaSelectStageMain.h"
#include "Scenes/StagecharaStage/UIComponent/UIMass/UIStagecharaBaseMass.h"
#include "Scenes/StagecharaStage/UIComponent/UIStagecharaScroll.h"
#include "allocation_counter.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "tests/charastage/OpenedCharaStage.h"

namespace {

using charastage_test::OpenedCharaStage;
namespace Scenes = Zavel::Scenes;

// Frames measured inside the 81 frames of the glide.
constexpr int kGlideFrames = 60;

void BM_CharaStageBoardOpenFromCachedBundles(benchmark::State& state) {
    OpenedCharaStage app;
    const auto answer = charastage_test::BoardAnswer(60, 80);
    app.OpenBoard(answer);  // opens the bundles once
    int frames = 0;
    for (auto _ : state) {
        // Away to a bare scene first, untimed, so that each open starts from none.
        state.PauseTiming();
        OpenedCharaStage::Change(Scenes::SceneBuildIndex::Splash, nullptr);
        app.StepUntil([] {
            return OpenedCharaStage::Opened() &&
                   !engine::SceneObject::FindFirstActive<charastage_test::BoardScene>();
        });
        const std::int64_t before = engine::Time::FrameCount();
        state.ResumeTiming();
        app.OpenBoard(answer);
        frames = static_cast<int>(engine::Time::FrameCount() - before);
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_CharaStageBoardOpenFromCachedBundles)->Unit(benchmark::kMillisecond);

void BM_CharaStageBoardGlideFrame(benchmark::State& state) {
    OpenedCharaStage app;
    auto* board = app.OpenBoard(charastage_test::BoardAnswer(60, 80));
    app.h.StepFrames(30);
    engine::SceneObject& mass = board->Main()->MassView("mass_2")->Owner();
    const auto corners = engine::RectTransform::Of(mass).WorldCorners();
    app.Tap(mass.GetComponentInParent<engine::Canvas>()->WorldToScreen((corners[0] + corners[2]) *
                                                                       0.5f),
            0);
    auto& scroll = *board->Main()->Scroll();
    const engine::Vec2 start = scroll.getPosition();
    app.StepUntil([&] {
        const engine::Vec2 at = scroll.getPosition();
        return at.x != start.x || at.y != start.y;
    });
    {
        bench::AllocationMeter meter(state);
        for (auto _ : state) {
            app.h.StepFrames(1);
        }
    }
    state.counters["gliding"] = board->Main()->Popup() ? 0 : 1;
}
BENCHMARK(BM_CharaStageBoardGlideFrame)->Iterations(kGlideFrames);

void StandingFrames(benchmark::State& state, OpenedCharaStage& app) {
    app.h.StepFrames(30);
    bench::AllocationMeter meter(state);
    for (auto _ : state) {
        app.h.StepFrames(1);
    }
}

void BM_CharaStageBoardFrameWithTheClockRunning(benchmark::State& state) {
    OpenedCharaStage app;
    app.OpenBoard(charastage_test::BoardAnswer(60, 80));
    StandingFrames(state, app);
}
BENCHMARK(BM_CharaStageBoardFrameWithTheClockRunning);

void BM_CharaStageSelectFrameWithTheClockRunning(benchmark::State& state) {
    OpenedCharaStage app;
    app.OpenSelect();
    StandingFrames(state, app);
}
BENCHMARK(BM_CharaStageSelectFrameWithTheClockRunning);

// A character's tap on the select scene, back and forth between the first two: the button's
// release clip runs untimed, and only the frame in which the character changes, which makes the
// row of cards anew, is timed.
void BM_CharaStageSelectCharacterChange(benchmark::State& state) {
    OpenedCharaStage app;
    auto* select = app.OpenSelect();
    app.h.StepFrames(30);
    auto& main = *select->Main();
    const auto at = [](engine::SceneObject& button) {
        const auto corners = engine::RectTransform::Of(button).WorldCorners();
        return button.GetComponentInParent<engine::Canvas>()->WorldToScreen(
            (corners[0] + corners[2]) * 0.5f);
    };
    const engine::Vec2 charas[] = {at(main.CharaButtons()[1]->Owner()),
                                   at(main.CharaButtons()[0]->Owner())};
    std::size_t next = 0;
    int changes = 0;
    for (auto _ : state) {
        const std::string before = main.SelectCharaId();
        app.Tap(charas[next], 0);
        double seconds = 0;
        for (int frame = 0; frame < 120 && main.SelectCharaId() == before; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            app.h.StepFrames(1);
            seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        changes += main.SelectCharaId() != before ? 1 : 0;
        state.SetIterationTime(seconds);
        next = 1 - next;
        // The button's clip ends before the next press.
        app.h.StepFrames(30);
    }
    state.counters["changed"] = changes;
    state.counters["cards"] = static_cast<double>(main.CardButtons().size());
}
BENCHMARK(BM_CharaStageSelectCharacterChange)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
