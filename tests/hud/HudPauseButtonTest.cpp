/*
 * Taps the screen at the pause button and at three points of the challenge panel, and counts how
 * often the action given to SetButtonAction runs. SetPause and SetPauseInteractable decide
 * beforehand whether a tap may count, and a room play must ignore it altogether.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "engine/ui/image.h"
#include "tests/hud/HudFixture.h"

using namespace Zavel::TestSupport::Hud;

namespace {

// The pause button's centre on the screen: canvas (280, 455) from the screen's centre.
constexpr engine::Vec2 kPausePoint{320 + 280, 568 + 455};
// The first and last star and the challenge gauge's plate: the panel sits at canvas (0, 390).
constexpr engine::Vec2 kChallengePoints[] = {
    {320 + 205, 568 + 390}, {320 + 295, 568 + 390}, {320 - 60, 568 + 390}};

using HudPauseButtonTest = HudFixture;

TEST_F(HudPauseButtonTest, ATapOnThePauseButtonOrAChallengePausesOnlyWhenItTakesTaps) {
    const struct {
        const char* name;
        bool paused;
        bool interactable;
        // True only when the play is neither paused nor closed to taps.
        bool runs;
    } rows[] = {
        {"in play", false, true, true},
        {"paused", true, true, false},
        {"outside the move, cut-in and skill states", false, false, false},
    };
    std::vector<engine::Vec2> points = {kPausePoint};
    points.insert(points.end(), std::begin(kChallengePoints), std::end(kChallengePoints));
    for (const auto& row : rows) {
        for (const engine::Vec2 point : points) {
            // Each of the twelve pairs of state and point gets a HUD of its own, so an earlier tap
            // cannot affect the next count.
            auto& hud = Build(Mode::Mission);
            int taps = 0;
            hud.SetButtonAction([&] { ++taps; });
            h.StepFrames(2);
            hud.SetPause(row.paused);
            if (!row.interactable) {
                hud.SetPauseInteractable(false);
            }
            h.Tap(0, point);
            h.StepFrames(30);
            // Expects exactly one run, so an action fired twice by one tap fails too.
            EXPECT_EQ(taps, row.runs ? 1 : 0) << row.name << " at x " << point.x;
            Reset();
        }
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
    // The action is set here as well, so a count of 0 shows that the hidden button takes no tap.
    room.SetButtonAction([&] { ++taps; });
    h.StepFrames(2);
    h.Tap(0, kPausePoint);
    h.StepFrames(30);
    EXPECT_EQ(taps, 0);
}

}  // namespace
