/*
 * Checks the HUD's running displays: time, countdown, score, coins, fever, combo and last bonus.
 * Most tests build a HUD, set values on it, advance it with Frames and read back digits, fill
 * amounts or visibility from the scene objects. Counting displays move towards their target over
 * frames, so a value that was just set is not yet the value shown. The last test reaches the same
 * widgets through the part that the game manager uses.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Common/UIComponents/UIDigitFixNumber/CountNumber.h"
#include "Common/UIComponents/UIDigitFixNumber/UIDigitFixNumberImageLong.h"
#include "Scenes/Game/Parts/HudPart.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/hud/HudFixture.h"

using namespace Zavel::TestSupport::Hud;
using namespace Zavel::Common::UIComponents::UIDigitFixNumber;

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr const char* kFg = "GameCanvas/Game/Foreground/";

struct HudStatusTest : HudFixture {
    // Steps the HUD's own update directly at 1/60 second, not the whole engine as h.StepFrames
    // does. 300 frames are five seconds, which leaves the counters time to reach their targets.
    // Needs a HUD built beforehand.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            hud->UpdateProc(kFrame);
        }
    }
    static std::string Fg(const char* path) { return std::string(kFg) + path; }
    static engine::ClipPlayer* CountdownClip() {
        return Object("CountdownCanvas/CountdownSCreen")->GetComponent<engine::ClipPlayer>();
    }
};

TEST_F(HudStatusTest, TimeShowsTheCeilingOfTheSecondsAndGreyWhileHeld) {
    auto& hud = Build(Mode::Mission);
    const struct {
        float time;
        const char* shown;
    } rows[] = {{7.2f, "8"}, {0.4f, "1"}, {0.0f, "0"}, {60.0f, "60"}};
    for (const auto& row : rows) {
        // Rounding up keeps the display from reading 0 while time remains: 0.4 shows 1, and only
        // 0.0 shows 0. The second argument is the gauge's fill and does not depend on the first.
        hud.SetTime(row.time, 0.25f, true);
        Frames(1);
        EXPECT_EQ(Digits(Fg("GaugeTime/TimeText")), row.shown) << row.time;
    }
    EXPECT_FLOAT_EQ(
        Object(Fg("GaugeTime/Gauge/OthTimerGauge01"))->GetComponent<engine::Image>()->FillAmount(),
        0.25f);
    // Takes the first digit's text as a sample for the colour of the number.
    const auto placeColor = [] {
        return Object(Fg("GaugeTime/TimeText"))->Child(0)->GetComponent<engine::Text>()->GetColor();
    };
    hud.SetTime(3, 0.5f, false);
    EXPECT_FLOAT_EQ(placeColor().r, 0.5f);
    // Held no more: white again, even while the HUD is dimmed.
    hud.SetFadeSkill(true);
    hud.SetTime(3, 0.5f, true);
    EXPECT_FLOAT_EQ(placeColor().r, 1.0f);
}

TEST_F(HudStatusTest, CountdownClipFollowsTheRemainingTime) {
    auto& hud = Build(Mode::Mission);
    EXPECT_FALSE(Shown("CountdownCanvas"));
    const struct {
        float remaining;
        double clipTime;
    } rows[] = {{5.0f, 0.0}, {3.25f, 1.75}, {0.5f, 4.5}};
    // The clip runs for the last five seconds, so its position is 5 minus the time left: 3.25 left
    // gives 1.75. SetTime comes before SetCountDown because the countdown takes its position from
    // the time last set.
    for (const auto& row : rows) {
        hud.SetTime(row.remaining, 0.5f, true);
        hud.SetCountDown(true);
        EXPECT_TRUE(Shown("CountdownCanvas"));
        EXPECT_NEAR(CountdownClip()->Time(), row.clipTime, 1e-4) << row.remaining;
    }
    // A pause stops the clip; the next frame's enable plays it again at its second.
    hud.SetPause(true);
    EXPECT_FALSE(CountdownClip()->IsPlaying());
    // Neither the end of the pause nor a new time restarts the clip; it stays stopped until
    // SetCountDown(true), which then starts it at 5 - 2 = 3 seconds.
    hud.SetPause(false);
    hud.SetTime(2.0f, 0.6f, true);
    EXPECT_FALSE(CountdownClip()->IsPlaying());
    hud.SetCountDown(true);
    EXPECT_TRUE(CountdownClip()->IsPlaying());
    EXPECT_NEAR(CountdownClip()->Time(), 3.0, 1e-4);
    // The play's end hides it.
    hud.SetAfter(true);
    EXPECT_FALSE(Shown("CountdownCanvas"));
    EXPECT_FALSE(CountdownClip()->IsPlaying());
}

TEST_F(HudStatusTest, ScoreCountsToTheLastTargetAndHoldsWhilePausedButCoinsCountOn) {
    auto& hud = Build(Mode::Mission);
    auto* score = Object(Fg("LabelScore/ScoreText"))->GetComponent<CountNumberLong>();
    hud.SetScore(100000);
    hud.SetScore(2500);  // the same frame: only the last counts
    // The shown score may neither pass 2500 nor step back. Had the earlier 100000 been taken as a
    // target even for one frame, the count could have overshot.
    std::int64_t last = 0;
    for (int i = 0; i < 300; ++i) {
        Frames(1);
        EXPECT_LE(score->GetDispValue(), 2500);
        EXPECT_GE(score->GetDispValue(), last);
        last = score->GetDispValue();
    }
    EXPECT_EQ(Digits(Fg("LabelScore/ScoreText")), "2500");

    // Both targets are set during the pause. The coins reach 45 while the score stays at 2500, and
    // the later 9000 shows that the score's target was kept, not dropped.
    hud.SetPause(true);
    hud.SetScore(9000);
    hud.SetCoin(45);
    Frames(300);
    EXPECT_EQ(Digits(Fg("LabelScore/ScoreText")), "2500");
    EXPECT_EQ(Digits(Fg("LabelCoin/CoinText")), "45");
    hud.SetPause(false);
    Frames(300);
    EXPECT_EQ(Digits(Fg("LabelScore/ScoreText")), "9000");
}

TEST_F(HudStatusTest, FeverGaugeFillStaysWithinItsBounds) {
    auto& hud = Build(Mode::Mission);
    // Rates outside 0 to 1 are cut to the nearer bound. NaN compares false with both bounds, so an
    // ordinary clamp would let it through; the gauge has to show 0 for it.
    const struct {
        float rate;
        float fill;
    } rows[] = {{-0.5f, 0},
                {0.25f, 0.25f},
                {1.0f, 1.0f},
                {1.5f, 1.0f},
                {std::numeric_limits<float>::quiet_NaN(), 0}};
    auto* gauge = Object(Fg("GaugeFever/Gauge/OthFeverGauge01"))->GetComponent<engine::Image>();
    for (const auto& row : rows) {
        hud.SetFeverGaugeRate(row.rate);
        EXPECT_FLOAT_EQ(gauge->FillAmount(), row.fill) << row.rate;
    }
}

TEST_F(HudStatusTest, ComboHidesAtNoTimeLeftAndComesBackAfterASkillMovie) {
    auto& hud = Build(Mode::Mission);
    const std::string combo = "GameCanvas/Game/Moving/ComboCount";
    EXPECT_FALSE(Shown(combo));
    hud.SetCombo(12, 1.5f);
    EXPECT_TRUE(Shown(combo));
    hud.SetCombo(12, 0);  // hidden, yet 12 is kept
    EXPECT_FALSE(Shown(combo));
    // A skill hides the combo, and the end of its movie shows it again from the kept count of 12,
    // although the last call had no time left. With a count of 0 the same call shows nothing.
    hud.SetSkill(true);
    EXPECT_FALSE(Shown(combo));
    hud.SetSkillEndMovie();
    EXPECT_TRUE(Shown(combo));
    hud.SetCombo(0, 0);
    hud.SetSkillEndMovie();
    EXPECT_FALSE(Shown(combo));

    // The bounce waits for a step with the animator active.
    hud.PlayComboAnime();
    // This step passes while the combo is hidden and must not use up the requested bounce. After
    // SetCombo shows the combo, the animator enters ComboBounce only with the next step.
    Frames(1);
    hud.SetCombo(3, 1);
    auto* animator = Object(combo)->GetComponent<engine::Animator>();
    EXPECT_NE(animator->CurrentState(0).name, "ComboBounce");
    Frames(1);
    EXPECT_EQ(animator->CurrentState(0).name, "ComboBounce");
}

TEST_F(HudStatusTest, FeverScoreShowsOnlyInFeverOutOfASkillAndStartsFromZero) {
    auto& hud = Build(Mode::Mission);
    const std::string fever = Fg("FeverScore");
    EXPECT_FALSE(Shown(fever));
    // Two conditions decide visibility together: fever is on and no skill is running. The end of a
    // skill movie brings the score back only because fever still lasts.
    hud.SetFever(true);
    EXPECT_TRUE(Shown(fever));
    hud.SetFeverScore(480);
    Frames(300);
    auto* digits = Object(fever + "/FeverNumber")->GetComponent<UIDigitFixNumberImageLong>();
    EXPECT_EQ(digits->countValue.DispValue(), 480);
    hud.SetSkill(true);
    EXPECT_FALSE(Shown(fever));
    hud.SetSkillEndMovie();
    EXPECT_TRUE(Shown(fever));
    hud.SetFever(false);
    EXPECT_FALSE(Shown(fever));
    hud.SetFever(true);
    // The second fever must not open with the 480 of the first, so the counter is back at 0 after
    // one frame.
    Frames(1);
    EXPECT_EQ(digits->countValue.DispValue(), 0);
}

TEST_F(HudStatusTest, LastBonusShowsAndPlaysItsStart) {
    auto& hud = Build(Mode::Mission);
    EXPECT_FALSE(Shown("LastBonusCanvas/LastBonus"));
    // The canvas object stays hidden until the bonus starts, and its animator must already be in
    // the Start state without a frame being stepped.
    hud.StartLastBonus();
    EXPECT_TRUE(Shown("LastBonusCanvas/LastBonus"));
    EXPECT_EQ(
        Object("LastBonusCanvas/LastBonus")->GetComponent<engine::Animator>()->CurrentState(0).name,
        "Start");
}

TEST_F(HudStatusTest, CoinIconIsTheGivenObjectOrAnEmptyImage) {
    auto* given = engine::SceneObject::Create("CoinIcon");
    auto* picture = engine::SceneObject::Create("Picture", given)->AddComponent<engine::Image>();
    engine::RectTransform::Of(picture->Owner()).SetSizeDelta({10, 10});
    // The given object is moved under the icon's place and the picture inside it is resized to
    // fit: its width goes from 10 to that of the icon.
    Build(Mode::Mission, {}, StandardUIParam(given));
    EXPECT_EQ(given->Parent(), Object(Fg("LabelCoin/Icon")));
    const engine::Vec2 iconSize = engine::RectTransform::Of(*given->Parent()).Size();
    EXPECT_EQ(engine::RectTransform::Of(picture->Owner()).SizeDelta().x, iconSize.x);
    Reset();

    auto& bare = Build(Mode::Mission);
    // With no icon object given, the place itself carries an image, and the coin count works as
    // usual.
    EXPECT_NE(Object(Fg("LabelCoin/Icon"))->GetComponent<engine::Image>(), nullptr);
    bare.SetCoin(7);
    Frames(20);
    EXPECT_EQ(Digits(Fg("LabelCoin/CoinText")), "7");
}

}  // namespace

namespace {

// The game manager reaches the HUD through its part: the end count-down is the HUD's countdown,
// the board's centre where the canvas has put it, the pause dialog's hide the HUD's own.
TEST_F(HudStatusTest, TheManagersPartReachesTheHudsWidgets) {
    auto& built = Build(Mode::CharaPuzzle);
    auto* owner = engine::SceneObject::Create("Manager");
    auto* part = owner->AddComponent<Zavel::Scenes::Game::HudPart>();
    part->SetHud(&built);
    // Calls go through the interface, as the manager makes them, so the part's forwarding is
    // tested and not only the HUD behind it.
    Zavel::Scenes::Game::IUIManager& ui = *part;
    ui.SetTime(3, 0.5f, true);
    ui.SetPlayEndCountDown(true);
    EXPECT_TRUE(Shown("CountdownCanvas"));
    ui.SetPlayEndCountDown(false);
    EXPECT_FALSE(Shown("CountdownCanvas"));

    // The canvas places its children during engine frames; the board's centre is read only after
    // that, so that both sides compare the final position.
    h.StepFrames(2);
    const engine::Vec3 center = Object("GameCanvas/Game/Bg/BG/Center")->GetTransform().Position();
    EXPECT_EQ(ui.GetCenterPos(), center);
    EXPECT_EQ(ui.GetCoinPos(), built.GetCoinPos());

    // The dialog is opened on the HUD and closed through the part, which shows that both act on
    // the same one. This mode's pause uses the fade canvas, unlike the dialog of a stage play.
    built.showPauseDialogCharaPuzzle(120);
    EXPECT_TRUE(Shown("FadePauseCanvas"));
    ui.HidePauseDialog();
    EXPECT_FALSE(Shown("FadePauseCanvas"));
}

}  // namespace
