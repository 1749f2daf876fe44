/*
 * Checks the HUD's frame: background, header and footer bands, clear ripple and fade layers. Each
 * test builds a Mission HUD, calls the manager's setters and reads by path what is visible.
 * Several cases combine fever, dimming and skills, because these share parts of the frame and the
 * order of the calls decides the outcome.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/effects/particle_system.h"
#include "engine/ui/canvas.h"
#include "tests/hud/HudFixture.h"

using namespace Zavel::TestSupport::Hud;

namespace {

// Starts with the root's name, as the fixture's Object requires.
constexpr const char* kRipple = "GameCanvas/Game/TargetClear01/circle_ripple";
const std::string kHeader = "GameCanvas/Game/HeaderFooter/HeaderCircle";
const std::string kFooter = "GameCanvas/Game/HeaderFooter/FooterCircle";

using HudFrameTest = HudFixture;

TEST_F(HudFrameTest, CentreCanvasTakesTheRunningSkillsOrderOrZero) {
    auto& hud = Build(Mode::Mission);
    auto* centre = Object("GameCanvas/Game/Bg/BG/Center")->GetComponent<engine::Canvas>();
    // -99999 becomes 0 while -5 passes through unchanged, so a test for negative numbers would be
    // wrong here.
    const struct {
        int order;
        int expected;
    } rows[] = {{250, 250}, {-99999, 0}, {-5, -5}};
    for (const auto& row : rows) {
        hud.SkillActiveInfoChanged(row.order);
        EXPECT_EQ(centre->SortingOrder(), row.expected) << row.order;
    }
}

TEST_F(HudFrameTest, BackgroundSwitchesBetweenItsNormalAndFeverLooks) {
    auto& hud = Build(Mode::Mission);
    EXPECT_TRUE(Shown("GameCanvas/Game/Bg/BG/Default"));
    EXPECT_FALSE(Shown("GameCanvas/Game/Bg/BG/Fever"));
    hud.SetFever(true);
    EXPECT_FALSE(Shown("GameCanvas/Game/Bg/BG/Default"));
    EXPECT_TRUE(Shown("GameCanvas/Game/Bg/BG/Fever"));
    // Fever must not bring up the third background along with its own.
    EXPECT_FALSE(Shown("GameCanvas/Game/Bg/BG/OodamaBonus"));
    hud.SetFever(false);
    EXPECT_TRUE(Shown("GameCanvas/Game/Bg/BG/Default"));
}

TEST_F(HudFrameTest, ClearCircleShowsOnlyOutsideFeverAndDimming) {
    // Each row is a sequence of calls and whether the ripple shows after it.
    enum Call { Clear, Fail, FeverOn, FeverOff, FadeOn, FadeOff };
    const struct {
        const char* name;
        std::vector<Call> calls;
        bool shown;
    } rows[] = {
        {"cleared", {Clear}, true},
        {"a fever while hidden leaves it hidden", {FeverOn, FeverOff}, false},
        {"in fever", {Clear, FeverOn}, false},
        {"a fever that ends shows it again", {Clear, FeverOn, FeverOff}, true},
        {"dimmed", {Clear, FadeOn}, false},
        {"dimming ends", {Clear, FadeOn, FadeOff}, true},
        {"lost again", {Clear, Fail, FeverOff}, false},
    };
    for (const auto& row : rows) {
        auto& hud = Build(Mode::Mission);
        for (Call c : row.calls) {
            switch (c) {
                case Clear:
                    hud.ClearGameMission();
                    break;
                case Fail:
                    hud.FailGameMission();
                    break;
                case FeverOn:
                case FeverOff:
                    hud.SetFever(c == FeverOn);
                    break;
                case FadeOn:
                case FadeOff:
                    hud.SetFadeSkill(c == FadeOn);
                    break;
            }
        }
        EXPECT_EQ(Shown(kRipple), row.shown) << row.name;
        // Rows must not inherit fever or a cleared mission, so each starts from a new HUD.
        Reset();
    }
}

TEST_F(HudFrameTest, PauseHoldsTheRippleStillAndResumingPlaysItUnseen) {
    auto& hud = Build(Mode::Mission);
    auto* particles = Object(kRipple)->GetComponent<engine::ParticleSystem>();
    hud.SetPause(true);
    EXPECT_TRUE(particles->IsPaused());
    hud.SetPause(false);
    EXPECT_TRUE(particles->IsPlaying());
    // Nothing was cleared, so the particles play on while their object stays hidden.
    EXPECT_FALSE(Shown(kRipple));
}

TEST_F(HudFrameTest, BandsCoverInFeverAndDimmingAndLeaveDuringATimedSkill) {
    auto& hud = Build(Mode::Mission);
    for (const std::string& band : {kHeader, kFooter}) {
        EXPECT_FALSE(Shown(band + "/Cover")) << band;
        EXPECT_FALSE(Shown(band + "/Fever")) << band;
    }
    hud.SetFever(true);
    EXPECT_TRUE(Shown(kHeader + "/Cover"));
    EXPECT_TRUE(Shown(kFooter + "/Fever"));
    // The cover is shared: the later of fever and dimming decides.
    hud.SetFadeSkill(false);
    // Fever is still on here: ending the dimming takes the shared cover away but leaves the fever
    // look.
    EXPECT_FALSE(Shown(kHeader + "/Cover"));
    EXPECT_TRUE(Shown(kHeader + "/Fever"));
    // Brings the cover back, so that both parts are on when the timed skill hides the bands.
    hud.SetFadeSkill(true);

    hud.SetSkillTimeAction(true);
    EXPECT_FALSE(Shown(kHeader));
    EXPECT_FALSE(Shown(kFooter));
    hud.SetSkillTimeAction(false);
    for (const std::string& band : {kHeader, kFooter}) {
        // The timed skill hides whole bands without touching their parts, so cover and fever must
        // return just as they were.
        EXPECT_TRUE(Shown(band + "/Cover")) << band;
        EXPECT_TRUE(Shown(band + "/Fever")) << band;
    }
}

TEST_F(HudFrameTest, FadeLayersStartHiddenAndFollowTheirSetters) {
    auto& hud = Build(Mode::Mission);
    // The fades are root objects of their own, outside GameCanvas, so their paths are single
    // names.
    for (const char* fade : {"FadeMovieCanvas", "FadeSkillCanvas", "FadePauseCanvas"}) {
        EXPECT_FALSE(Shown(fade)) << fade;
    }
    hud.SetFadeSkillCanvas(true);
    hud.SetFadeMovieCanvas(true);
    EXPECT_TRUE(Shown("FadeSkillCanvas"));
    EXPECT_TRUE(Shown("FadeMovieCanvas"));
    hud.SetFadeMovieCanvas(false);
    EXPECT_FALSE(Shown("FadeMovieCanvas"));
}

}  // namespace
