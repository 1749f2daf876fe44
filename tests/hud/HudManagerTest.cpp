/*
 * Builds the HUD through HudFixture for the different play modes and checks which widgets exist,
 * which are switched on, how their canvases sort and how they react to setters. Build returns the
 * manager; setters and UpdateProc drive the HUD, h.StepFrames drives the engine, and results are
 * read back by scene path with Object, Shown and Digits. Where a test builds more than one HUD,
 * Reset stands between the builds. The last two tests swap in a template with one renamed node and
 * expect exactly one logged error and one widget switched off.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Common/UIComponents/UIDigitFixNumber/CountNumber.h"
#include "Scenes/Game/UI/UIBase.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "tests/hud/HudFixture.h"

using namespace Zavel::TestSupport::Hud;
using Zavel::Common::UIComponents::UIDigitFixNumber::CountNumberLong;
using Zavel::Scenes::Game::UI::UIBase;

namespace {

// The objects the widgets were built on, split by whether they take part in the frame.
struct Built {
    // Keeps the list's own order and its repeats, which the two sets lose; the checks on the first
    // and last widgets need it.
    std::vector<std::string> order;
    std::set<std::string> on;
    std::set<std::string> off;
};

Built built(const Zavel::Scenes::Game::UI::UIManager& hud) {
    Built b;
    for (const auto& ui : hud.AllUIList()) {
        // Widgets without a base object share the name "(none)", so in the sets they fall together
        // into one entry, while `order` still holds one entry for each.
        const std::string name = ui->BaseObject() ? ui->BaseObject()->Name() : "(none)";
        b.order.push_back(name);
        (ui->IsEnableUI() ? b.on : b.off).insert(name);
    }
    return b;
}

// The game canvas's path of a widget's object.
std::string GameCanvasPath(const std::string& name) {
    // A name not listed here falls through to Foreground, so "MultiLog" gives
    // "GameCanvas/Game/Moving/MultiLog" and "LabelCoin" gives
    // "GameCanvas/Game/Foreground/LabelCoin". A widget moved to another layer needs its own case,
    // or checks that it is hidden would look at the wrong path.
    const char* layer = name == "MultiLog"                           ? "Moving/"
                        : name == "SkillCard" || name == "SceneCard" ? "Skill/"
                                                                     : "Foreground/";
    return "GameCanvas/Game/" + std::string(layer) + name;
}

// The room widgets that are built in the other modes too, but switched off there. MultiStartCanvas
// and BigBlockAlertCanvas are left out because they are expected only in the list of Mode::Multi.
const std::set<std::string> kMultiWidgets = {"MultiBigBlockPanel", "MultiTeamPanel", "MultiScore",
                                             "MultiCoin",          "MultiPoint",     "MultiLog"};

using HudManagerTest = HudFixture;

TEST_F(HudManagerTest, EachModeBuildsItsWidgetsAndSwitchesOffTheRest) {
    using Condition = Zavel::Common::Master::Data::StageChallengeMaster::ConditionType;
    struct Row {
        Mode mode;
        // Compared for equality with the off set, so both a widget missing here and one too many
        // fail the row.
        std::set<std::string> switchedOff;  // of the widgets built here
        // These must be in neither set: a switched-off widget still appears in AllUIList, while
        // these have no entry at all.
        std::set<std::string> notBuilt;
        const char* pauseDialog;  // null: none
        // The stage's challenges, to play the mode on a cumulative stage; none without a stage.
        std::vector<Condition> cumulative;
    };
    const std::set<std::string> none;
    const Row rows[] = {
        {Mode::Mission, kMultiWidgets, none, "PauseDialog", {Condition::score, Condition::combo}},
        {Mode::Boss, kMultiWidgets, none, "PauseDialog", {Condition::boss, Condition::score}},
        {Mode::Multi,
         {"LabelScore", "FeverScore", "LabelCoin", "ButtonPause", "TargetScore", "ChallengePanel"},
         none,
         nullptr,
         {}},
        {Mode::CharaPuzzle,
         kMultiWidgets,
         {"TargetScore", "ChallengePanel"},
         "PauseDialogChara",
         {}},
        {Mode::Introduction,
         [] {
             // Starts from the six room widgets and adds two, so eight names are expected off in
             // Mode::Introduction.
             std::set<std::string> off = kMultiWidgets;
             off.insert({"LabelCoin", "ChallengePanel"});
             return off;
         }(),
         none,
         nullptr,
         {Condition::score}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(ModeName(row.mode));
        // Built holds copied names, not pointers into the HUD, so it does not depend on the
        // widgets staying alive.
        const Built b = built(Build(row.mode));
        EXPECT_EQ(b.off, row.switchedOff);
        for (const std::string& name : row.notBuilt) {
            EXPECT_FALSE(b.on.contains(name) || b.off.contains(name)) << name;
            EXPECT_FALSE(Shown("GameCanvas/Game/Foreground/" + name)) << name;
        }
        // None of these stages is cumulative: the total panel stays hidden.
        EXPECT_FALSE(Shown("GameCanvas/Game/Foreground/TotalChallengePanel"));
        for (const std::string& name : b.off) {
            EXPECT_FALSE(Shown(GameCanvasPath(name))) << name;
        }
        // The layers first, in their order, then the widgets on templates of their own.
        std::vector<std::string> own = {"CountdownCanvas", "LastBonusCanvas", "FadeMovieCanvas",
                                        "FadeSkillCanvas", "FadePauseCanvas", "ContinueDialog"};
        // The pause dialog comes after the six common names and before the room canvases. Mission
        // therefore ends in seven names, Multi in eight and Introduction in the six alone.
        if (row.pauseDialog) {
            own.push_back(row.pauseDialog);
        }
        if (row.mode == Mode::Multi) {
            own.insert(own.end(), {"MultiStartCanvas", "BigBlockAlertCanvas"});
        }
        // Must stop the test here: with a shorter list the subtraction below would step in front
        // of begin(). Strictly greater also leaves room for "BG" ahead of the tail.
        ASSERT_GT(b.order.size(), own.size());
        EXPECT_EQ(b.order.front(), "BG");
        // The size is made signed before it is used as an iterator offset. The slice is exactly as
        // long as `own`, so the comparison covers both the names and their order.
        const std::vector<std::string> tail(b.order.end() - static_cast<long>(own.size()),
                                            b.order.end());
        EXPECT_EQ(tail, own);
        Reset();

        // Multi and CharaPuzzle have no conditions and end here. The Reset above has already run,
        // so the next row does not start on top of this HUD.
        if (row.cumulative.empty()) {
            continue;
        }
        // On a cumulative stage the challenge widget drives the total panel instead.
        std::vector<std::shared_ptr<Zavel::Scenes::Game::GameMission>> missions;
        const Built sum =
            built(Build(StagePlay(StandardUIParam(), row.cumulative, missions,
                                  Zavel::Common::Master::Data::StageMaster::StageType::scene_l)));
        // This build is given stage conditions instead of a mode, so the check makes sure they
        // lead to the row's mode, for example {boss, score} to Mode::Boss.
        EXPECT_EQ(play.GameMode(), row.mode);
        // The total panel follows the plain panel's expected state: on for Mission and Boss, off
        // for Introduction, whose row lists ChallengePanel as switched off.
        const bool on = !row.switchedOff.contains("ChallengePanel");
        EXPECT_EQ(sum.on.contains("TotalChallengePanel"), on);
        // One widget serves either panel, so on a cumulative stage its base object is
        // TotalChallengePanel and the plain name must be in neither set.
        EXPECT_FALSE(sum.on.contains("ChallengePanel") || sum.off.contains("ChallengePanel"));
        EXPECT_EQ(Shown("GameCanvas/Game/Foreground/TotalChallengePanel"), on);
        EXPECT_FALSE(Shown("GameCanvas/Game/Foreground/ChallengePanel"));
        Reset();
    }
}

TEST_F(HudManagerTest, ARoomPlaysOperationsReachItsWidgetsAndTheBonusTimeLooks) {
    // Set before the build. The 0.5 is the viewport's height, by which the coin position check
    // further down divides.
    camera->SetViewportRect({0, 0.25f, 1, 0.5f});
    auto& hud = Build(Mode::Multi);
    for (const std::string& name : kMultiWidgets) {
        // The bonus counters wait for the bonus time.
        const bool bonus = name == "MultiCoin" || name == "MultiPoint";
        EXPECT_EQ(Shown(GameCanvasPath(name)), !bonus) << name;
    }
    // The opening and the alert cover the board: hidden until asked for.
    EXPECT_FALSE(Shown("MultiStartCanvas"));
    EXPECT_FALSE(Shown("BigBlockAlertCanvas"));
    hud.SetMultiScore(100);
    hud.SetMultiUserScore(50);
    hud.SetMultiBigBlockSize(7);
    hud.SetMultiExplosionCount(2);
    hud.SetMultiChestCount(1);
    hud.SetMultiPlayerInfo(3, {1, 2});
    hud.SetBigBlockAlertEnable(true);
    hud.AddMultiLog(3, 12);
    hud.PlayMultiFirstAnime();
    hud.SetBonusCoin(5);
    hud.SetBonusPoint(6);
    // One HUD step and two engine frames are enough for the opening and the alert to show after
    // the calls above.
    hud.UpdateProc(1.0f / 60);
    h.StepFrames(2);
    EXPECT_TRUE(Shown("MultiStartCanvas"));
    EXPECT_TRUE(Shown("BigBlockAlertCanvas"));
    // 185 frames are just over three seconds at 60 a second. The test makes no further UpdateProc
    // call here, so the engine's frames alone must bring the opening to its end.
    h.StepFrames(3 * 60 + 5);
    EXPECT_FALSE(Shown("MultiStartCanvas")) << "the opening goes after the members' introduction";
    hud.SetBigBlockAlertEnable(false);
    EXPECT_FALSE(Shown("BigBlockAlertCanvas"));
    const engine::Vec3 coin =
        Object("GameCanvas/Game/Foreground/MultiCoin")->GetTransform().Position();
    // The target is the object's y divided by the viewport height: a y of 2 becomes 4.
    EXPECT_FLOAT_EQ(hud.GetMultiCoinPos().y, coin.y / 0.5f);
    // Compared with the object's raw x, without the division used for the coin above.
    EXPECT_FLOAT_EQ(hud.GetCurrentBigBlockPlayerPos().x,
                    Object("GameCanvas/Game/Foreground/MultiTeamPanel/TeamPanel/BigBlock/"
                           "BigBlockPlayer")
                        ->GetTransform()
                        .Position()
                        .x);

    // Asked for 0.7 first, so the fill of 0 expected at the end has to hold against a gauge that
    // was not meant to be empty.
    hud.SetFeverGaugeRate(0.7f);
    // No frame is stepped between this call and the checks, so the call itself must swap the
    // pictures, the widgets and the gauge.
    hud.changeToMultiBonusTimeUI();
    EXPECT_TRUE(Shown("GameCanvas/Game/Bg/BG/OodamaBonus"));
    EXPECT_TRUE(Shown("GameCanvas/Game/HeaderFooter/HeaderCircle/OodamaBonus"));
    EXPECT_TRUE(Shown("GameCanvas/Game/HeaderFooter/FooterCircle/OodamaBonus"));
    EXPECT_FALSE(Shown("GameCanvas/Game/Foreground/MultiScore"));
    EXPECT_FALSE(Shown("GameCanvas/Game/Foreground/MultiTeamPanel"));
    EXPECT_TRUE(Shown("GameCanvas/Game/Foreground/MultiCoin"));
    EXPECT_TRUE(Shown("GameCanvas/Game/Foreground/MultiPoint"));
    EXPECT_FLOAT_EQ(Object("GameCanvas/Game/Foreground/GaugeFever/Gauge/OthFeverGauge01")
                        ->GetComponent<engine::Image>()
                        ->FillAmount(),
                    0.0f);
}

TEST_F(HudManagerTest, LayersTakeTheCameraAndTheirOrders) {
    Build(Mode::Mission);
    // The numbers fix how the canvases sort against each other: FadeMovieCanvas at -100 lies
    // between Bg and HeaderFooter, FadeSkillCanvas at 101 stays below Foreground at 1000, and
    // FadePauseCanvas at 2000 comes after all the others listed. Changing one value can move a
    // fade to the other side of a layer.
    const std::pair<const char*, int> layers[] = {
        {"GameCanvas/Game/Bg", -200},
        {"GameCanvas/Game/HeaderFooter", 601},
        {"GameCanvas/Game/TargetClear01", 602},
        {"GameCanvas/Game/Foreground", 1000},
        {"GameCanvas/Game/Moving", 1001},
        {"GameCanvas/Game/Skill", 1002},
        {"CountdownCanvas", 1100},
        {"LastBonusCanvas", 1103},
        {"FadeMovieCanvas", -100},
        {"FadeSkillCanvas", 101},
        {"FadePauseCanvas", 2000},
    };
    for (const auto& [path, order] : layers) {
        auto* canvas = Object(path)->GetComponent<engine::Canvas>();
        ASSERT_NE(canvas, nullptr) << path;
        EXPECT_EQ(canvas->SortingOrder(), order) << path;
        EXPECT_EQ(canvas->WorldCamera(), camera) << path;
    }
}

TEST_F(HudManagerTest, BroadcastsSkipASwitchedOffWidgetWhileDirectSettersReachIt) {
    for (Mode mode : {Mode::Mission, Mode::Multi}) {
        SCOPED_TRACE(ModeName(mode));
        auto& hud = Build(mode);
        // LabelScore is switched off in Mode::Multi, which makes the same calls give different
        // results in the two passes.
        const bool isOn = mode != Mode::Multi;
        hud.SetScore(500);
        hud.SetFadeSkill(true);
        // 200 steps are about 3.3 seconds, time enough for the shown number to count up to 500
        // when the widget is on.
        for (int i = 0; i < 200; ++i) {
            hud.UpdateProc(1.0f / 60);
        }
        auto* counter = Object("GameCanvas/Game/Foreground/LabelScore/ScoreText")
                            ->GetComponent<CountNumberLong>();
        // SetScore reaches the counter in both modes, so the stored value is 500 either way. The
        // displayed value advances with the frame step, which passes a switched-off widget by, so
        // in Multi it stays 0.
        EXPECT_EQ(counter->GetValue(), 500);
        EXPECT_EQ(counter->GetDispValue(), isOn ? 500 : 0);
        const engine::Color base =
            Object("GameCanvas/Game/Foreground/LabelScore/Base/PanGameHeaderScoreBase01")
                ->GetComponent<engine::Image>()
                ->GetColor();
        // SetFadeSkill is a broadcast: it halves the base's colour in Mission and leaves it at 1
        // in Multi.
        EXPECT_FLOAT_EQ(base.r, isOn ? 0.5f : 1.0f);  // the art is in the sprite
        Reset();
    }
}

TEST_F(HudManagerTest, FlyingTargetsAreAdjustedAFrameAfterStartAndTheCallbackRunsOnce) {
    // A letterboxed main camera: half the screen's height.
    camera->SetViewportRect({0, 0.25f, 1, 0.5f});
    int calls = 0;
    // The callback is handed to Build before the manager's reference is known, so it reaches the
    // manager through this pointer. It must be set before the frame that runs the callback, since
    // the callback dereferences it. Inside this test the name hides the built() function.
    Zavel::Scenes::Game::UI::UIManager* built = nullptr;
    std::vector<std::pair<engine::Vec3, engine::Vec3>> atCallback;  // (target, world)
    const auto world = [](const char* path) {
        return Object(std::string("GameCanvas/Game/Foreground/") + path)->GetTransform().Position();
    };
    // Each target is stored together with its widget's position at the same moment, so later
    // movement cannot upset the comparison. The list is replaced, not extended, which is why
    // `calls` counts the runs separately.
    auto& hud = Build(Mode::Mission, [&] {
        ++calls;
        atCallback = {{built->GetTimePos(), world("GaugeTime")},
                      {built->GetMiniBlockDestPos(0, false), world("GaugeFever")},
                      {built->GetCoinPos(), world("LabelCoin/Icon")}};
    });
    built = &hud;
    // Until then the targets are the raw positions of the set-up.
    EXPECT_EQ(hud.GetTimePos().x, world("GaugeTime").x);
    // Ten frames are more than the callback needs, so a second run would show in the count.
    h.StepFrames(10);
    EXPECT_EQ(calls, 1);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_EQ(atCallback.size(), 3u);
    // Both x and y are divided by the viewport height of 0.5, although its width is 1, and z is
    // kept: a widget at (3, -2, 5) gives the target (6, -4, 5).
    for (const auto& [target, at] : atCallback) {
        EXPECT_FLOAT_EQ(target.x, at.x / 0.5f);
        EXPECT_FLOAT_EQ(target.y, at.y / 0.5f);
        EXPECT_FLOAT_EQ(target.z, at.z);
    }
    // The centre is compared with the raw position, as it takes no viewport scaling.
    EXPECT_FLOAT_EQ(hud.GetCenterPos().x,
                    Object("GameCanvas/Game/Bg/BG/Center")->GetTransform().Position().x);
}

TEST_F(HudManagerTest, EveryTemplateHoldsEveryPathItsWidgetsLookUp) {
    for (Mode mode : AllModes) {
        SCOPED_TRACE(ModeName(mode));
        // Errors of an earlier mode must not be counted against this one.
        h.ClearLogs();
        for (const auto& ui : Build(mode).AllUIList()) {
            EXPECT_TRUE(ui->IsUsable()) << ui->MissingParts();
        }
        // Turns each logged error into a failure, even when all widgets report themselves usable.
        for (const auto& error : h.LogsOfType(engine::LogType::Error)) {
            ADD_FAILURE() << error.condition;
        }
        Reset();
    }
}

TEST_F(HudManagerTest, ARenamedPartLeavesOnlyItsWidgetOffAndIsReportedOnce) {
    namespace T = Zavel::Scenes::Game::UI::HudTemplates;
    // The registered function builds the real game canvas and renames one node before returning
    // it, so the score widget's look-up by path finds nothing there.
    h.GetRuntime().Templates().Register("Test/RenamedCanvas", [this](engine::SceneObject& parent) {
        engine::SceneObject* root = h.GetRuntime().Templates().Instantiate(T::GameCanvas, &parent);
        root->Find("Game/Foreground/LabelScore/ScoreText")->SetName("ScoreLabel");
        return root;
    });
    auto ui = StandardUIParam();
    // Copies the standard parameters, then gives the copy its own template list. The list goes by
    // position, and the game canvas comes first.
    auto renamed = std::make_shared<Zavel::Scenes::Game::UI::UIParam>(*ui);
    renamed->Init({"Test/RenamedCanvas", std::string(T::CountdownCanvas),
                   std::string(T::LastBonusCanvas), std::string(T::FadeMovieCanvas),
                   std::string(T::FadeSkillCanvas), std::string(T::FadePauseCanvas),
                   std::string(T::PauseDialog), "", std::string(T::ContinueDialog)},
                  nullptr, nullptr, nullptr, {}, {}, ui->PuzzleMainColor(), engine::Color::White());
    auto& hud = Build(Mode::Mission, {}, renamed);
    const auto errors = h.LogsOfType(engine::LogType::Error);
    // Stops the test before errors[0] is read from an empty list.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].condition.find("ScoreText"), std::string::npos);
    EXPECT_FALSE(Shown("GameCanvas/Game/Foreground/LabelScore"));
    // The play goes on: the setter and the frame step pass the broken widget by.
    hud.SetScore(100);
    hud.SetTime(10, 0.5f, true);
    hud.UpdateProc(1.0f / 60);
    hud.UpdateProc(1.0f / 60);
    EXPECT_EQ(Digits("GameCanvas/Game/Foreground/GaugeTime/TimeText"), "10");
    // Still the one error from the build: neither the setters nor the two frame steps report the
    // missing part again.
    EXPECT_EQ(h.LogsOfType(engine::LogType::Error).size(), 1u);
}

}  // namespace

namespace {

TEST_F(HudManagerTest, ARenamedNodeOfACardBarOrTheContinueDialogLeavesOnlyThatWidgetOff) {
    namespace T = Zavel::Scenes::Game::UI::HudTemplates;
    const struct {
        const char* name;
        std::string_view templatePath;
        // The path is looked up from the template's root, and its last part is the name the error
        // must mention.
        const char* node;  // below the template's root
        const char* widgetObject;
    } rows[] = {
        {"a character card's picture", T::GameCanvas,
         "Game/Skill/SkillCard/ButtonSkills/Card01Button/CardButton/Image/CardImage", "SkillCard"},
        {"a scene slot's lock", T::GameCanvas,
         "Game/Skill/SceneCard/SceneBase/Scene01Base/Base/PanSceneCardLock01", "SceneCard"},
        {"the bars' opening", T::GameCanvas, "Game/Skill/SceneCard/ButtonSkills", "SceneCard"},
        {"a challenge view's rank", T::ContinueDialog, "Views/ChallengeView/StarTotal/RankText",
         "ContinueDialog"},
        {"a high score view's value", T::ContinueDialog,
         "Views/HighScoreCharaOver/Result/ContentsText", "ContinueDialog"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The row's name is part of the template's name, so each row registers its own entry.
        const std::string renamed = std::string("Test/Renamed/") + row.name;
        // `row` is captured by copy, so the registered function holds no reference to the loop's
        // variable.
        h.GetRuntime().Templates().Register(renamed, [this, row](engine::SceneObject& parent) {
            engine::SceneObject* root =
                h.GetRuntime().Templates().Instantiate(std::string(row.templatePath), &parent);
            root->Find(row.node)->SetName("Renamed");
            return root;
        });
        // Decides which slot of the list below takes the altered template: the first for the game
        // canvas, the last for the continue dialog. The other slot keeps its standard template.
        const bool isCanvas = row.templatePath == T::GameCanvas;
        auto ui = StandardUIParam();
        auto broken = std::make_shared<Zavel::Scenes::Game::UI::UIParam>(*ui);
        broken->Init(
            {isCanvas ? renamed : std::string(T::GameCanvas), std::string(T::CountdownCanvas),
             std::string(T::LastBonusCanvas), std::string(T::FadeMovieCanvas),
             std::string(T::FadeSkillCanvas), std::string(T::FadePauseCanvas),
             std::string(T::PauseDialog), "", isCanvas ? std::string(T::ContinueDialog) : renamed},
            nullptr, nullptr, nullptr, {}, {}, ui->PuzzleMainColor(), engine::Color::White());
        // Without this the previous row's error would still count and the expected size of 1 would
        // fail.
        h.ClearLogs();
        const Built b = built(Build(Mode::Mission, {}, broken));
        const auto errors = h.LogsOfType(engine::LogType::Error);
        ASSERT_EQ(errors.size(), 1u);
        const std::string node = row.node;
        // Takes the part after the last slash: "Game/Skill/SceneCard/ButtonSkills" gives
        // "ButtonSkills". A path without a slash would give the whole name, because npos + 1 wraps
        // to 0.
        EXPECT_NE(errors[0].condition.find(node.substr(node.rfind('/') + 1)), std::string::npos)
            << errors[0].condition;
        EXPECT_TRUE(b.off.contains(row.widgetObject));
        // Every other widget of the stage play is built whole and stays on.
        EXPECT_TRUE(b.on.contains("LabelScore"));
        // A fault in one card bar must leave the other on. In the continue dialog's rows both bars
        // must stay on.
        EXPECT_EQ(b.on.contains("SkillCard"), std::string(row.widgetObject) != "SkillCard");
        EXPECT_EQ(b.on.contains("SceneCard"), std::string(row.widgetObject) != "SceneCard");
        Reset();
    }
}

}  // namespace
