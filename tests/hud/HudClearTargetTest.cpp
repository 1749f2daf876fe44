/*
 * Builds a HUD for a play, feeds progress into its missions, passes them to the HUD and reads the
 * result back from scene objects found by path. The first mission is the clear challenge, shown in
 * the target form; the ones after it are star challenges, shown on a panel with a gauge and stars.
 * Changing a mission does not count as showing it: the tests call SetMissionProgress or
 * InitMissionClearTarget afterwards. Tests that go through several cases call Reset after each
 * one, before the next HUD is built.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Scenes/Game/UI/UIBase.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "tests/hud/HudFixture.h"

using namespace Zavel::TestSupport::Hud;
using Condition = Zavel::Common::Master::Data::StageChallengeMaster::ConditionType;
using StageType = Zavel::Common::Master::Data::StageMaster::StageType;
using Zavel::Scenes::Game::GameMission;

namespace {

// kPanel and kTotal have the same gauge path beneath them, so one suffix serves both.
constexpr const char* kTarget = "GameCanvas/Game/Foreground/TargetScore";
constexpr const char* kPanel = "GameCanvas/Game/Foreground/ChallengePanel";
constexpr const char* kTotal = "GameCanvas/Game/Foreground/TotalChallengePanel";

float fill(const std::string& path) {
    return HudFixture::Object(path)->GetComponent<engine::Image>()->FillAmount();
}

// Keeps the missions beside the HUD so that a test can change their progress after the build.
// BuildStage also runs InitMissionClearTarget; a test that has to look at the HUD before that step
// calls Build itself.
struct HudClearTargetTest : HudFixture {
    // A stage play: the clear challenge and three star challenges.
    Zavel::Scenes::Game::UI::UIManager& BuildStage(
        std::vector<Condition> conditions = {Condition::score, Condition::score, Condition::combo,
                                             Condition::coin},
        StageType stageType = StageType::normal) {
        auto& hud = Build(StagePlay(StandardUIParam(), conditions, missions, stageType));
        hud.InitMissionClearTarget(play);
        return hud;
    }
    // The copies share their missions with the member, so an Update through them reaches the same
    // objects. The list must hold at least the clear challenge, as begin() + 1 on an empty vector
    // is undefined.
    std::vector<std::shared_ptr<GameMission>> Subs() const {
        return {missions.begin() + 1, missions.end()};
    }
    std::vector<std::shared_ptr<GameMission>> missions;
};

TEST_F(HudClearTargetTest, TheGaugeFillsTheThirdOfTheFirstUnmetChallenge) {
    const struct {
        const char* name;
        std::int64_t norms[3];
        std::int64_t progress[3];
        // A star goes by its challenge's own progress, while the gauge goes by the best so far.
        // With norms 100 and 100 and progress 150 and 20, the second star stays dark although 150
        // has been seen.
        int stars;  // the first ones won
        // Each won star is worth a third, and the next third fills by the way from the previous
        // norm to the next one. In the first row 150 is 50 of the 200 between 100 and 300, so the
        // gauge shows 1/3 + 0.25/3, about 0.417.
        float fill;
    } rows[] = {
        {"past the first", {100, 300, 600}, {150, 150, 150}, 1, 1.0f / 3 + 50.0f / 200 / 3},
        {"short of the first", {100, 300, 600}, {50, 50, 50}, 0, 50.0f / 100 / 3},
        {"all met", {100, 300, 600}, {600, 600, 600}, 3, 1.0f},
        // A later challenge whose own progress is lower goes by the best seen before it.
        {"best progress so far", {100, 300, 600}, {250, 120, 10}, 1, 1.0f / 3 + 150.0f / 200 / 3},
        // Norms that do not rise leave nothing to fill: the third is empty until it is met.
        {"equal norms, unmet", {100, 100, 600}, {150, 20, 0}, 1, 1.0f / 3},
        {"falling norm, unmet", {100, 50, 600}, {150, 20, 0}, 1, 1.0f / 3},
        {"equal norms, met", {100, 100, 600}, {150, 100, 0}, 2, 2.0f / 3 + 50.0f / 500 / 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto& hud = BuildStage();
        const auto subs = Subs();
        for (int i = 0; i < 3; ++i) {
            subs[i]->Update(row.progress[i], row.norms[i]);
        }
        // The clear challenge stays at 0 of 1000, so the fill and the stars can only come from the
        // star challenges.
        missions[0]->Update(0, 1000);
        hud.SetMissionProgress(missions[0].get(), subs);
        const float shown = fill(std::string(kPanel) + "/Gauge/PanGameHeaderChallengeGauge01");
        // Equal norms make the span to divide by 0; this check names a NaN apart from a fill that
        // is merely wrong.
        EXPECT_FALSE(std::isnan(shown));
        EXPECT_NEAR(shown, row.fill, 1e-4f);
        for (int n = 1; n <= 3; ++n) {
            EXPECT_EQ(
                Shown(std::string(kPanel) + "/Star" + std::to_string(n) + "/OthGameHeaderStar02"),
                n <= row.stars)
                << n;
        }
        Reset();
    }
}

TEST_F(HudClearTargetTest, ACumulativeStageDrivesTheTotalPanelAndHidesTheOther) {
    for (StageType type : {StageType::normal, StageType::scene_l}) {
        const bool isSum = type == StageType::scene_l;
        SCOPED_TRACE(isSum ? "cumulative" : "normal");
        auto& hud = BuildStage({Condition::score, Condition::score}, type);
        EXPECT_EQ(Shown(kTotal), isSum);
        EXPECT_EQ(Shown(kPanel), !isSum);
        // One star challenge still fills only its own third: 50 of 100 is half of it, about 0.167.
        missions[1]->Update(50, 100);
        hud.SetMissionProgress(missions[0].get(), Subs());
        EXPECT_NEAR(
            fill(std::string(isSum ? kTotal : kPanel) + "/Gauge/PanGameHeaderChallengeGauge01"),
            50.0f / 100 / 3, 1e-4f);
        Reset();
    }
}

TEST_F(HudClearTargetTest, TheFormFollowsTheFirstChallenge) {
    const struct {
        Condition condition;
        bool boss;
        // A mid_boss shows the same boss form as a boss, yet GetBossGaugePos stays at 0 for it.
        bool bossGaugePos;
    } rows[] = {
        {Condition::score, false, false},
        {Condition::boss, true, true},
        {Condition::mid_boss, true, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.condition));
        auto& hud =
            Build(StagePlay(StandardUIParam(), {row.condition, Condition::score}, missions));
        // Before the form is chosen there is no boss gauge.
        EXPECT_EQ(hud.GetBossGaugePos().x, 0.0f);
        // The norm has to be in place before InitMissionClearTarget, since no SetMissionProgress
        // follows and the score text is expected to read 12345.
        missions[0]->Update(0, 12345);
        hud.InitMissionClearTarget(play);
        EXPECT_EQ(Shown(std::string(kTarget) + "/Boss"), row.boss);
        EXPECT_EQ(Shown(std::string(kTarget) + "/Score"), !row.boss);
        const engine::Vec3 gauge =
            Object(std::string(kTarget) + "/Boss/Gauge/Gauge")->GetTransform().Position();
        const engine::Vec3 pos = hud.GetBossGaugePos();
        if (row.bossGaugePos) {
            EXPECT_FLOAT_EQ(pos.x, gauge.x);
            EXPECT_FLOAT_EQ(pos.y, gauge.y);
            // A position of 0 is also the answer when there is no gauge, so the match above would
            // prove little if the gauge itself sat at 0.
            EXPECT_NE(pos.x, 0.0f);
        } else {
            EXPECT_EQ(pos.x, 0.0f);
            EXPECT_EQ(pos.y, 0.0f);
        }
        if (!row.boss) {
            EXPECT_EQ(Digits(std::string(kTarget) + "/Score/TargetScoreText"), "12345");
        }
        Reset();
    }
}

TEST_F(HudClearTargetTest, ABossGaugeIsFullPastItsNormAndForANormOfZero) {
    const struct {
        std::int64_t progress;
        std::int64_t norm;
        // 250 of 100 is held at 1 instead of 2.5, and a norm of 0 counts as full.
        float fill;
    } rows[] = {{25, 100, 0.25f}, {250, 100, 1.0f}, {0, 0, 1.0f}};
    for (const auto& row : rows) {
        auto& hud = BuildStage({Condition::boss, Condition::score});
        missions[0]->Update(row.progress, row.norm);
        hud.SetMissionProgress(missions[0].get(), Subs());
        EXPECT_FLOAT_EQ(fill(std::string(kTarget) + "/Boss/Gauge/Gauge"), row.fill) << row.norm;
        Reset();
    }
}

TEST_F(HudClearTargetTest, TheClearMarkComesAndGoesWithTheClearChallenge) {
    auto& hud = BuildStage();
    const std::string clear = std::string(kTarget) + "/Clear";
    EXPECT_FALSE(Shown(clear));
    // No progress is set in this test: these two calls alone switch the mark on and off.
    hud.ClearGameMission();
    EXPECT_TRUE(Shown(clear));
    EXPECT_TRUE(Object(clear)->GetComponent<engine::Animator>()->Enabled());
    hud.FailGameMission();
    EXPECT_FALSE(Shown(clear));
}

TEST_F(HudClearTargetTest, APlayWithoutMissionsHidesThePanelButKeepsItOn) {
    Build(Mode::Mission);
    EXPECT_FALSE(Shown(kTarget));
    // Hidden and disabled are separate states: the panel is not shown, but IsEnableUI must still
    // be true. A part's base object may be null, so it is tested before its name is read.
    for (const auto& ui : hud->AllUIList()) {
        if (ui->BaseObject() && ui->BaseObject()->Name() == "TargetScore") {
            EXPECT_TRUE(ui->IsEnableUI());
        }
    }
}

TEST_F(HudClearTargetTest, ACharacterStageHasNeitherAndItsCallsReachOnlyWhatExists) {
    auto& hud = Build(Mode::CharaPuzzle);
    for (const char* path : {kTarget, kPanel, kTotal}) {
        EXPECT_FALSE(Shown(path)) << path;
    }
    // A default mission stands in here because this mode is built without a mission list.
    GameMission main;
    hud.InitMissionClearTarget(play);
    hud.SetMissionProgress(&main, {});
    hud.ClearGameMission();
    // The mark in this mode is another object, directly under Game and not inside the target form,
    // which is absent.
    EXPECT_TRUE(Shown("GameCanvas/Game/TargetClear01"));
    // The calls from here on must simply return although the panels they address are not there.
    hud.FailGameMission();
    hud.SetPauseInteractable(false);
    EXPECT_EQ(hud.GetBossGaugePos().x, 0.0f);
}

TEST_F(HudClearTargetTest, DimmingTintsTheFormAndTheClearMark) {
    auto& hud = BuildStage();
    hud.SetFadeSkill(true);
    const auto color = [](const std::string& path) {
        return Object(path)->GetComponent<engine::Image>()->GetColor();
    };
    EXPECT_FLOAT_EQ(color(std::string(kTarget) + "/Score/Base/TxtTargetClear01").r, 0.5f);
    EXPECT_FLOAT_EQ(color(std::string(kTarget) + "/Clear/Text/TxtTargetClear02").r, 0.5f);
    // Lifting the dimming must give each image its own colour back: the label's red returns to
    // 1.0, but the plate's green to 0.6, so resetting everything to white would fail.
    hud.SetFadeSkill(false);
    EXPECT_FLOAT_EQ(color(std::string(kTarget) + "/Score/Base/TxtTargetClear01").r, 1.0f);
    // The score plate goes back to the theme colour.
    EXPECT_FLOAT_EQ(color(std::string(kTarget) + "/Score/Base/PanTargetScoreBase01").g, 0.6f);
}

}  // namespace
