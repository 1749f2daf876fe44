/*
 * Checks the pause dialog of a stage play, from the texts it shows to the actions its buttons run.
 * BuildStage makes a HUD whose clear condition and star challenges land in the shared missions
 * list; a test then updates those missions, passes them to the HUD and reads the dialog's objects
 * by path. The dialog is looked up afresh among the loaded roots at every read, so a test that
 * builds several plays has to remove the old dialog in between. Two tests go further than the
 * object tree: one taps the buttons at screen positions, the other reads drawn pixels.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Game/Parts/GameButtonActions.h"
#include "Scenes/Game/Parts/HudPart.h"
#include "Scenes/Game/UI/Pause/PauseDialog.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "engine/ui/image.h"
#include "tests/hud/HudFixture.h"
#include "tests/support/expect_pixel.h"

using namespace Zavel::TestSupport::Hud;
using Condition = Zavel::Common::Master::Data::StageChallengeMaster::ConditionType;
using StageType = Zavel::Common::Master::Data::StageMaster::StageType;
using Zavel::Common::UIComponents::UIText::UIText;
using Zavel::Scenes::Game::GameMission;

namespace {

// The dialog's object: a popup, so below the popup layer once shown.
engine::SceneObject* StagePauseDialog() {
    // Every loaded root is searched, since the dialog need not sit under the HUD. The true
    // argument takes in inactive objects, without which a built but hidden dialog would not be
    // found and its texts could not be read before the first show.
    for (auto* root : engine::SceneObject::LoadedRoots()) {
        if (auto* found =
                root->GetComponentInChildren<Zavel::Scenes::Game::UI::Pause::PauseDialog>(true)) {
            return &found->Owner();
        }
    }
    return nullptr;
}

// A missing path is a non-fatal failure that names the path and returns null; ShownAt turns that
// null into false and TextOf into an empty string.
engine::SceneObject* At(const std::string& path) {
    engine::SceneObject* o = StagePauseDialog() ? StagePauseDialog()->Find(path) : nullptr;
    EXPECT_NE(o, nullptr) << path;
    return o;
}

// Visibility counts the parents too: an item that is switched on under a hidden panel is not
// shown.
bool ShownAt(const std::string& path) {
    engine::SceneObject* o = At(path);
    return o && o->ActiveInHierarchy();
}

// The dialog's buttons on the screen: the dialog is centred, its buttons below its centre.
constexpr engine::Vec2 kResume{320, 568 - 320};
// Screen points count up from the bottom, with the centre at (320, 568). Quit is thus at (180,
// 163) and retry at (460, 163), level with each other and 280 apart.
constexpr engine::Vec2 kQuit{320 - 140, 568 - 405};
constexpr engine::Vec2 kRetry{320 + 140, 568 - 405};

std::string TextOf(const std::string& path) {
    engine::SceneObject* o = At(path);
    return o ? o->GetComponent<UIText>()->GetText() : std::string();
}

// Items count from 1: panel "ChallengePannelNormal", side "NotClear" and n = 1 give
// "ChallengePannelNormal/NotClear/Challenge/1".
std::string Item(const char* panel, const char* side, int n) {
    return std::string(panel) + "/" + side + "/Challenge/" + std::to_string(n);
}

struct HudStagePauseDialogTest : HudFixture {
    HudStagePauseDialogTest() : HudFixture(true) {}

    // A stage play: a score clear condition and the star challenges of the dialog's record.
    Zavel::Scenes::Game::UI::UIManager& BuildStage(int stars = 2, bool boss = false,
                                                   StageType type = StageType::normal) {
        // The clear condition goes first and the stars after it, and the tests rely on that order:
        // with stars = 2 the list has three entries, missions[0] being the clear condition and
        // missions[1] and [2] the stars. The same star list goes into the dialog's parameters, so
        // its items and the missions agree in number.
        std::vector<Condition> conditions = {boss ? Condition::boss : Condition::score};
        std::vector<Condition> starConditions(static_cast<std::size_t>(stars), Condition::score);
        conditions.insert(conditions.end(), starConditions.begin(), starConditions.end());
        auto ui = StandardUIParam(nullptr, {0.2f, 0.6f, 0.3f, 1}, -1,
                                  StagePauseParam(boss, starConditions));
        return Build(StagePlay(ui, conditions, missions, type));
    }
    // Needs a built stage, because begin() + 1 on an empty list is out of range. The pointers are
    // shared, so an update made through the copy reaches the same mission.
    std::vector<std::shared_ptr<GameMission>> Subs() const {
        return {missions.begin() + 1, missions.end()};
    }
    // The popup layer outlives Reset: the dialog goes with it.
    void NextPlay() {
        // With the old dialog left in place, the next StagePauseDialog search could return it
        // instead of the new play's.
        engine::SceneObject::Destroy(StagePauseDialog());
        Reset();
    }
    std::vector<std::shared_ptr<GameMission>> missions;
};

TEST_F(HudStagePauseDialogTest, ShowsNamesScoreAndProgressWithoutThePauseFade) {
    auto& hud = BuildStage();
    // The dialog exists before its first show, merely inactive, and its fixed texts are already
    // filled in.
    EXPECT_FALSE((StagePauseDialog() && StagePauseDialog()->ActiveInHierarchy()));
    EXPECT_EQ(TextOf("TitleText"), "ポーズ中");
    EXPECT_EQ(TextOf("StageNumText"), "テストマップ");
    EXPECT_EQ(TextOf("AreaNameText"), "ステージ1");

    // 500 of 1,000 leaves the clear condition unmet, which selects the NotClear side and keeps the
    // clear icon off, even though one star below is met.
    missions[0]->Update(500, 1000);
    missions[1]->Update(1500, 1000);  // past its norm: the norm on both sides
    missions[2]->Update(250, 3000);
    hud.showPauseDialog(missions[0].get(), Subs(), 1234567);
    EXPECT_TRUE((StagePauseDialog() && StagePauseDialog()->ActiveInHierarchy()));
    EXPECT_FALSE(Shown("FadePauseCanvas"));
    EXPECT_EQ(TextOf("ScoreText"), "スコア 1,234,567");
    EXPECT_FALSE(ShownAt("ClearIcon"));
    EXPECT_FALSE(ShownAt("ChallengePannelNormal/Clear"));
    EXPECT_TRUE(ShownAt("ChallengePannelNormal/NotClear"));
    // A won star is told by its image being enabled, not by its object being active, so ShownAt
    // would not answer this.
    const auto star = [](const std::string& item) {
        return At(item + "/StarIcon/Star")->GetComponent<engine::Image>()->Enabled();
    };
    const std::string first = Item("ChallengePannelNormal", "NotClear", 1);
    const std::string second = Item("ChallengePannelNormal", "NotClear", 2);
    EXPECT_EQ(TextOf(first + "/ScoreText"), "1,000/1,000");
    EXPECT_TRUE(star(first));
    EXPECT_EQ(TextOf(second + "/ScoreText"), "250/3,000");
    EXPECT_FALSE(star(second));
    // Two challenges: the third item is hidden on both sides.
    EXPECT_FALSE(At(Item("ChallengePannelNormal", "NotClear", 3))->ActiveSelf());
    // The item's own flag is read here because the whole Clear side is hidden in this state; a
    // check through the hierarchy would pass whatever the item's flag said.
    EXPECT_FALSE(At(Item("ChallengePannelNormal", "Clear", 3))->ActiveSelf());
    // The descriptions sit in their rows, the rows' own text off.
    EXPECT_GT(At(first + "/ChallengeText")->ChildCount(), 0u);
    EXPECT_GT(At("MainMission")->ChildCount(), 0u);

    hud.hidePauseDialog();
    EXPECT_FALSE((StagePauseDialog() && StagePauseDialog()->ActiveInHierarchy()));
    EXPECT_FALSE(Shown("FadePauseCanvas"));
}

TEST_F(HudStagePauseDialogTest, AMetClearConditionShowsTheMarkAndTheClearSide) {
    auto& hud = BuildStage(3);
    // Just reaching the norm, 1000 of 1000, counts as met. The stars stay at 10 of 100, which
    // shows that the clear condition alone picks the side.
    missions[0]->Update(1000, 1000);
    for (const auto& sub : Subs()) {
        sub->Update(10, 100);
    }
    hud.showPauseDialog(missions[0].get(), Subs(), 0);
    EXPECT_TRUE(ShownAt("ClearIcon"));
    EXPECT_TRUE(ShownAt("ChallengePannelNormal/Clear"));
    EXPECT_FALSE(ShownAt("ChallengePannelNormal/NotClear"));
    EXPECT_EQ(TextOf(Item("ChallengePannelNormal", "Clear", 3) + "/ScoreText"), "10/100");
}

TEST_F(HudStagePauseDialogTest, OneChallengePanelByStageAndOnePictureByBoss) {
    const struct {
        const char* name;
        bool boss;
        StageType type;
    } rows[] = {{"normal", false, StageType::normal},
                {"boss", true, StageType::boss_normal},
                {"cumulative", false, StageType::scene_m}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto& hud = BuildStage(2, row.boss, row.type);
        hud.showPauseDialog(missions[0].get(), Subs(), 0);
        // The panel follows the stage type and the picture follows the boss flag, independently:
        // the boss row keeps the normal panel, and the scene_m row keeps the normal character.
        const bool isSum = row.type == StageType::scene_m;
        EXPECT_EQ(ShownAt("ChallengePannelTotal"), isSum);
        EXPECT_EQ(ShownAt("ChallengePannelNormal"), !isSum);
        EXPECT_EQ(ShownAt("CharacterBoss"), row.boss);
        EXPECT_EQ(ShownAt("CharacterNormal"), !row.boss);
        NextPlay();
    }
}

TEST_F(HudStagePauseDialogTest, ResumeRetireAndRetryReachThePlaysActions) {
    const struct {
        const char* name;
        engine::Vec2 at;
        int expected;  // 1 resume, 2 retire, 3 retry
    } rows[] = {{"resume", kResume, 1}, {"retire", kQuit, 2}, {"retry", kRetry, 3}};
    for (const auto& row : rows) {
        auto& hud = BuildStage();
        auto* part =
            engine::SceneObject::Create("HudPart")->AddComponent<Zavel::Scenes::Game::HudPart>();
        part->SetHud(&hud);
        // Stays 0 when a tap hits no button, and since the expected values start at 1, a missed
        // tap fails the row.
        int ran = 0;
        Zavel::Scenes::Game::GameButtonActions actions;
        actions.pause = [] {};
        actions.resume = [&] { ran = 1; };
        actions.quit = [&] { ran = 2; };
        actions.retry = [&] { ran = 3; };
        part->SetButtonAction(actions);
        part->ShowPauseDialog(missions[0].get(), Subs(), 10);
        h.StepFrames(2);
        h.Tap(0, row.at);
        // An action need not run in the frame of its tap, so thirty frames pass before the result
        // is read.
        h.StepFrames(30);
        EXPECT_EQ(ran, row.expected) << row.name;
        NextPlay();
    }
}

TEST_F(HudStagePauseDialogTest, ARoomPlayAndACharacterStageHaveNoStageDialog) {
    for (Mode mode : {Mode::Multi, Mode::CharaPuzzle, Mode::Introduction}) {
        SCOPED_TRACE(ModeName(mode));
        auto& hud = Build(mode);
        EXPECT_EQ(StagePauseDialog(), nullptr);
        GameMission main;
        // Without a stage dialog both calls must still be harmless, here with an untouched mission
        // and no stars, and must not bring up the pause fade instead.
        hud.showPauseDialog(&main, {}, 0);
        hud.hidePauseDialog();
        EXPECT_FALSE(Shown("FadePauseCanvas"));
        Reset();
    }
}

TEST_F(HudStagePauseDialogTest, DrawsTheSilhouetteAndTheProgress) {
    auto owned = std::make_unique<engine::SoftwareBackend>();
    // The render system takes ownership of the backend, so this plain pointer is kept for reading
    // pixels and is valid only as long as render lives.
    engine::SoftwareBackend* backend = owned.get();
    engine::RenderSystem render(h.GetRuntime(), std::move(owned));
    auto& hud = BuildStage(3);
    missions[0]->Update(100, 1000);
    for (const auto& sub : Subs()) {
        sub->Update(150, 300);
    }
    hud.showPauseDialog(missions[0].get(), Subs(), 4321);
    h.StepFrames(2);
    // The picture is written for a person to look at; the checks are the two pixels below. A 220
    // square centred at x = 170 spans 60 to 280, so the second point at x = 45 lies outside the
    // silhouette.
    backend->SaveScreenshot(
        (std::filesystem::path(::testing::TempDir()) / "hud_stage_pause.png").string());
    // The silhouette, 220 square, at (-150, 190) from the centre.
    Zavel::TestSupport::ExpectPixel(*backend, 320 - 150, 568 + 190, SilhouetteColor);
    // The dialog's frame between the picture and the edge.
    Zavel::TestSupport::ExpectPixel(*backend, 320 - 275, 568 + 190, {1.0f, 0.98f, 0.92f, 1});
}

}  // namespace
