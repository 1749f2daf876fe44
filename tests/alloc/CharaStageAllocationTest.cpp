// Its own program: the benchmarks' counting operator new replaces the global one here.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Scenes/Common/StagecharaFooter/UIStagecharaFooter.h"
#include "Scenes/StagecharaStage/UIComponent/UIMass/UIStagecharaBaseMass.h"
#include "Scenes/StagecharaStage/UIComponent/UIStagecharaScroll.h"
#include "allocation_counter.h"
#include "engine/ui/canvas.h"
#include "tests/charastage/OpenedCharaStage.h"

namespace {

using charastage_test::OpenedCharaStage;
using Zavel::Scenes::Common::StagecharaFooter::UIStagecharaFooter;

constexpr int kFrames = 120;

// What a run of frames allocated, and how often the footer's clock showed a new value.
struct Frames {
    std::uint64_t allocations = 0;
    int clockChanges = 0;
    int frames = 0;
};

void CountFrame(engine::testing::Harness& h, const UIStagecharaFooter& footer, Frames& into) {
    const std::string was = footer.RemainTimeText();
    const std::uint64_t before = bench::AllocationCount();
    h.StepFrames(1);
    into.allocations += bench::AllocationCount() - before;
    ++into.frames;
    into.clockChanges += footer.RemainTimeText() != was ? 1 : 0;
}

// Ten changes of the clock, so that the font has made every digit's glyph once (a glyph's
// first drawing fills the font's cache), ending just after a change.
bool WarmTheClock(OpenedCharaStage& app, const UIStagecharaFooter& footer) {
    for (int change = 0; change < 10; ++change) {
        const std::string shown = footer.RemainTimeText();
        if (!app.StepUntil([&] { return footer.RemainTimeText() != shown; })) {
            return false;
        }
    }
    return true;
}

TEST(CharaStageAllocationTest, IdleFramesWithTheStaminaClockRunningAllocateNothing) {
    for (const bool board : {true, false}) {
        SCOPED_TRACE(board ? "board" : "select");
        OpenedCharaStage app;
        UIStagecharaFooter* footer = nullptr;
        if (board) {
            auto* scene = app.OpenBoard(charastage_test::BoardAnswer(60, 80));
            ASSERT_NE(scene, nullptr);
            footer = scene->Footer();
        } else {
            auto* scene = app.OpenSelect();
            ASSERT_NE(scene, nullptr);
            footer = scene->Footer();
        }
        ASSERT_NE(footer, nullptr);
        ASSERT_TRUE(WarmTheClock(app, *footer));
        // 120 frames move the wall clock 1.92 s: the shown value moves on once.
        Frames counted;
        for (int i = 0; i < kFrames; ++i) {
            CountFrame(app.h, *footer, counted);
        }
        EXPECT_EQ(counted.allocations, 0u);
        EXPECT_EQ(counted.clockChanges, 1) << "the clock ran, once a second";
    }
}

// A mass's tap glides the board 1.35 s to put the mass in the middle; the frames of the glide
// allocate nothing (its start and the popup at its end do).
TEST(CharaStageAllocationTest, TheGlideAfterAMassTapAllocatesNothing) {
    OpenedCharaStage app;
    auto* board = app.OpenBoard(charastage_test::BoardAnswer(60, 80));
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(WarmTheClock(app, *board->Footer()));
    auto* mass = board->Main()->MassView("mass_2");
    ASSERT_NE(mass, nullptr);
    ASSERT_TRUE(mass->IsTappable());
    engine::SceneObject& button = mass->Owner();
    const auto corners = engine::RectTransform::Of(button).WorldCorners();
    app.Tap(button.GetComponentInParent<engine::Canvas>()->WorldToScreen((corners[0] + corners[2]) *
                                                                         0.5f),
            0);
    auto& scroll = *board->Main()->Scroll();
    const auto at = [&] { return scroll.getPosition(); };
    const engine::Vec2 start = at();
    ASSERT_TRUE(app.StepUntil([&] { return at().x != start.x || at().y != start.y; }))
        << "the tap glides the board";
    // Until the glide's last frame, which opens the popup.
    const engine::Vec2 to{-charastage_test::GridPlace(2).x, -charastage_test::GridPlace(2).y};
    Frames counted;
    while (counted.frames < kFrames) {
        Frames frame;
        const engine::Vec2 was = at();
        CountFrame(app.h, *board->Footer(), frame);
        if (at().x == to.x && at().y == to.y) {
            break;
        }
        ASSERT_FALSE(at().x == was.x && at().y == was.y) << "the glide stopped short";
        counted.allocations += frame.allocations;
        counted.clockChanges += frame.clockChanges;
        ++counted.frames;
    }
    EXPECT_GT(counted.frames, 70) << "the glide takes 81 frames";
    EXPECT_EQ(counted.allocations, 0u);
    EXPECT_GE(counted.clockChanges, 1) << "the clock ran beside the glide";
    EXPECT_TRUE(app.StepUntil([&] { return board->Main()->Popup() != nullptr; }));
}

}  // namespace
