#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "tests/hud/HudFixture.h"

using namespace Zavel::TestSupport::Hud;

namespace {

// The pause button's centre on the screen: canvas (280, 455) from the screen's centre.
constexpr engine::Vec2 kPausePoint{320 + 280, 568 + 455};

using HudPauseButtonTest = HudFixture;

TEST_F(HudPauseButtonTest, ATapPausesOnlyWhenTheButtonTakesTaps) {
    const struct {
        const char* name;
        bool paused;
        bool interactable;
        bool runs;
    } rows[] = {
        {"in play", false, true, true},
        {"paused", true, true, false},
        {"outside the move, cut-in and skill states", false, false, false},
    };
    for (const auto& row : rows) {
        auto& hud = Build(Mode::Mission);
        int taps = 0;
        hud.SetButtonAction([&] { ++taps; });
        h.StepFrames(2);
        hud.SetPause(row.paused);
        if (!row.interactable) {
            hud.SetPauseInteractable(false);
        }
        h.Tap(0, kPausePoint);
        h.StepFrames(30);
        EXPECT_EQ(taps, row.runs ? 1 : 0) << row.name;
        Reset();
    }
}

TEST_F(HudPauseButtonTest, TakesTheThemeColourAndARoomPlayHasNone) {
    Build(Mode::Mission);
    const engine::Color tint =
        Object("GameCanvas/Game/Foreground/ButtonPause/PauseButton/Base/btnPuzBase01")
            ->GetComponent<engine::Image>()
            ->GetColor();
    EXPECT_FLOAT_EQ(tint.g, 0.6f);
    EXPECT_TRUE(Shown("GameCanvas/Game/Foreground/ButtonPause"));
    Reset();

    auto& room = Build(Mode::Multi);
    EXPECT_FALSE(Shown("GameCanvas/Game/Foreground/ButtonPause"));
    int taps = 0;
    room.SetButtonAction([&] { ++taps; });
    h.StepFrames(2);
    h.Tap(0, kPausePoint);
    h.StepFrames(30);
    EXPECT_EQ(taps, 0);
}

}  // namespace
