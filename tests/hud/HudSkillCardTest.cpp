/*
 * Drives the HUD's character and scene skill card bars as a play would, then checks which objects
 * show, which animator states they are in, how full the gauges are and which taps come back.
 * Helpers build a play from simple cards, the HUD is stepped frame by frame, and results are read
 * from the scene objects by path as well as from the HUD's own answers. Gauge fills change within
 * the call itself, while animator states need frames to follow, so steps stand between a request
 * and a state check. Tests of a running play begin with Started; those that look at the opening,
 * the gauge check or a special set-up call Build themselves. Tests that build a HUD per row call
 * Reset before the next one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Scenes/Game/Skill/SkillActiveInfo.h"
#include "Scenes/Game/UI/HudClips.h"
#include "Scenes/Game/UI/HudTemplates.h"
#include "Scenes/Game/UI/SkillCard/LoopPhase.h"
#include "Scenes/Game/UI/UIBase.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "tests/hud/HudFixture.h"

using namespace Zavel::TestSupport::Hud;
using Zavel::Scenes::Game::GameCharaParam;
using Zavel::Scenes::Game::GameSceneCardParam;
using Zavel::Scenes::Game::UI::UIManager;

namespace {

const std::string kSkill = "GameCanvas/Game/Skill/";
// The trailing slash lets child names be appended directly; a test that needs the bar object
// itself has to cut it off again.
const std::string kChara = kSkill + "SkillCard/";
const std::string kScene = kSkill + "SceneCard/";

// The cards on the screen: the bars sit 385 below the centre, their slots 70 either side of
// each bar's centre (the character bar at −160, the scene bar at +160).
constexpr engine::Vec2 kCharaSlot[] = {{320 - 230, 568 - 385}, {320 - 90, 568 - 385}};
// In screen pixels slot 0 is at 320 + 160 - 70 = 410 and slot 1 at 320 + 160 + 70 = 550, both at
// height 568 - 385 = 183.
constexpr engine::Vec2 kSceneSlot[] = {{320 + 90, 568 - 385}, {320 + 230, 568 - 385}};

constexpr engine::Color kCardColor{0.2f, 0.4f, 0.9f, 1};
constexpr engine::Color kFrameColor{0.9f, 0.8f, 0.1f, 1};

// The one index gives both the card's id ("c0", "c1") and its place in the bar, so the two cannot
// drift apart.
GameCharaParam Chara(int charaIndex) {
    GameCharaParam chara;
    chara.Init(0, "c" + std::to_string(charaIndex), "cat", charaIndex, 100, 1,
               {FlatSprite(kCardColor), FlatSprite(kCardColor), FlatSprite(kFrameColor)}, {}, false,
               false, -1);
    return chara;
}

GameSceneCardParam Scene(int slot) {
    GameSceneCardParam scene;
    // The last of the four pictures is null, so the scene card tests run with a card that lacks
    // it.
    scene.Init("s" + std::to_string(slot), 3, "name", slot, 1,
               {FlatSprite(kCardColor), FlatSprite(kCardColor), FlatSprite(kFrameColor), nullptr});
    return scene;
}

// The main character (index 0), a support card (index 1) when asked, and one scene card in
// slot 0: slot 1 of the scene bar is empty.
GameParam CardPlay(Mode mode, bool withSupport) {
    // Both characters are handed over in either case. Only the last argument of the UI parameters,
    // 1 or -1, tells the HUD whether the support card takes part.
    return PlayOf(mode, StandardUIParam(nullptr, {0.2f, 0.6f, 0.3f, 1}, withSupport ? 1 : -1),
                  {Chara(0), Chara(1)}, {Scene(0)});
}

// The path must name an object that carries an Animator. Character buttons are read on layer 0
// alone; a scene button's player runs two layers with states of their own, hence the layer
// argument. The name is returned as a string of its own, so it stays valid after later steps.
std::string StateOf(const std::string& path, int layer = 0) {
    auto* animator = HudFixture::Object(path)->GetComponent<engine::Animator>();
    return std::string(animator->CurrentState(layer).name);
}

// Works for a character slot ("SkillGauge/Card00") and for a scene slot's base
// ("SceneBase/Scene00Base"), because both keep the fill image under the same child path.
float FillOf(const std::string& gaugePath) {
    return HudFixture::Object(gaugePath + "/Gauge/PanCardBackGauge01")
        ->GetComponent<engine::Image>()
        ->FillAmount();
}

// Adds a stepped play and a record of taps to the HUD fixture. Step and Ready go through the
// fixture's own hud pointer, so a HUD must have been built before either is called.
struct HudSkillCardTest : HudFixture {
    // One frame of the play: the HUD's step, then the engine's (buttons, clips, input).
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // At a sixtieth of a second per pass, Step(60) is one second of HUD time and Step(30)
            // half a second.
            hud->UpdateProc(1.0f / 60);
            h.StepFrames(1);
        }
    }
    // A started play whose opening has run.
    UIManager& Started(Mode mode = Mode::Mission, bool withSupport = true) {
        UIManager& built = Build(CardPlay(mode, withSupport));
        // The first two callbacks receive the index of the tapped card and record it; the other
        // six do nothing. They capture the fixture, so they write to the lists of the running
        // test.
        built.SetButtonAction([this](int i) { charaTaps.push_back(i); },
                              [this](int i) { sceneTaps.push_back(i); }, [] {}, [] {}, [] {}, [] {},
                              [] {}, [] {});
        built.PlayFirstAnime();
        Step(60);
        // Switched on after the opening, because a full card stays hidden until this check is on.
        // Without it Ready would prepare a card that never comes in.
        built.SetCharaSkillGaugeCheck(true);
        return built;
    }
    // The character card at index `charaIndex` made full and waiting for its tap.
    void Ready(int charaIndex) {
        // A full gauge and an enabled button together make the card ready. The 60 frames that
        // follow outlast the entrance, so the button is already in its waiting loop when this
        // returns.
        hud->SetCharaSkillGaugeRate(charaIndex, 1);
        hud->SetEnableCharaSkillButton(charaIndex, true);
        Step(60);
    }

    // Card indices in the order the taps arrived. The lists belong to the fixture rather than to a
    // HUD, so a test with several rows has to clear them itself.
    std::vector<int> charaTaps;
    std::vector<int> sceneTaps;
};

TEST_F(HudSkillCardTest, TheSupportSlotIsUsedOnlyInAStagePlayWithASupportCard) {
    // The support slot needs both a stage mode (Mission or Boss) and a support card. The rows vary
    // one condition at a time: Mission without the card fails, and so do the other modes with it.
    const struct {
        Mode mode;
        bool withSupport;
        bool used;
    } rows[] = {
        {Mode::Mission, true, true},   {Mode::Boss, true, true},
        {Mode::Mission, false, false}, {Mode::CharaPuzzle, true, false},
        {Mode::Multi, true, false},    {Mode::Introduction, true, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(ModeName(row.mode)) + (row.withSupport ? " with" : " without"));
        UIManager& hud = Build(CardPlay(row.mode, row.withSupport));
        EXPECT_EQ(Shown(kChara + "SkillGauge/Card01"), row.used);
        EXPECT_TRUE(Shown(kChara + "SkillGauge/Card00"));
        // No button shows before the opening.
        EXPECT_FALSE(Shown(kChara + "ButtonSkills"));
        EXPECT_FALSE(Shown(kScene + "ButtonSkills"));
        const engine::Vec3 slot1 = Object(kChara + "SkillGauge/Card01")->GetTransform().Position();
        const engine::Vec3 dest = hud.GetCharaCardDestPosition(1);
        // A used slot reports the position of its gauge object as the destination, and an unused
        // one reports zero. The object is looked up in both cases, so an unused slot is hidden
        // rather than absent.
        EXPECT_EQ(dest.x, row.used ? slot1.x : 0.0f);
        EXPECT_EQ(dest.y, row.used ? slot1.y : 0.0f);
        // An unused slot takes no call for its index.
        hud.SetEnableCharaSkillButton(1, true);
        // The answer comes in the same call, with no frame stepped: enabling an unused index has
        // to leave it disabled.
        EXPECT_EQ(hud.IsEnableCharaSkillButton(1), row.used);
        Reset();
    }
}

TEST_F(HudSkillCardTest, TheOpeningShowsTheCardsThenHandsBackToTheBases) {
    // Built directly, since Started would already have played the opening whose before and after
    // are compared here.
    UIManager& hud = Build(CardPlay(Mode::Mission, true));
    // A filled scene slot's base waits for the opening; an empty one shows its lock.
    EXPECT_FALSE(Shown(kScene + "SceneBase/Scene00Base"));
    EXPECT_TRUE(Shown(kScene + "SceneBase/Scene01Base/Base/PanSceneCardLock01"));
    hud.PlayFirstAnime();
    Step(2);
    EXPECT_TRUE(Shown(kChara + "ButtonSkills/Card00Button"));
    EXPECT_TRUE(Shown(kChara + "ButtonSkills/Card01Button"));
    EXPECT_TRUE(Shown(kScene + "ButtonSkills/Scene00Button"));
    EXPECT_FALSE(Shown(kScene + "ButtonSkills/Scene01Button"));
    // One second is enough for the opening to end. The buttons that carried it are then hidden,
    // and the filled scene slot's base takes over without its lock.
    Step(60);
    for (const char* button : {"Card00Button", "Card01Button"}) {
        EXPECT_FALSE(Shown(kChara + "ButtonSkills/" + button)) << button;
    }
    EXPECT_FALSE(Shown(kScene + "ButtonSkills/Scene00Button"));
    EXPECT_TRUE(Shown(kScene + "SceneBase/Scene00Base"));
    EXPECT_FALSE(Shown(kScene + "SceneBase/Scene00Base/Base/PanSceneCardLock01"));
    EXPECT_TRUE(Shown(kScene + "SceneBase/Scene01Base/Base/PanSceneCardLock01"));
    // This is the animator on the parent of the buttons, separate from the one on each character
    // button. It must be off once the opening is over.
    EXPECT_FALSE(Object(kChara + "ButtonSkills")->GetComponent<engine::Animator>()->Enabled());
}

TEST_F(HudSkillCardTest, AFullCardWaitsForTheGaugeCheckThenComesInLoopsAndLeaves) {
    // Started is not used because it switches the gauge check on, and this test needs the time
    // before that.
    UIManager& hud = Build(CardPlay(Mode::Mission, true));
    hud.PlayFirstAnime();
    Step(60);
    const std::string button = kChara + "ButtonSkills/Card00Button";
    hud.SetCharaSkillGaugeRate(0, 1);
    hud.SetEnableCharaSkillButton(0, true);
    Step(30);
    // Full before the board's first filling: prepared, but not shown.
    EXPECT_TRUE(hud.IsEnableCharaSkillButton(0));
    EXPECT_FALSE(Shown(button));
    hud.SetCharaSkillGaugeCheck(true);
    Step(2);
    EXPECT_TRUE(Shown(button));
    EXPECT_EQ(StateOf(button), "SkillStart");
    // The button is drawn one step higher during its entrance (1004) than in its waiting loop
    // (1003), so the order has to be lowered when the loop begins.
    EXPECT_EQ(Object(button)->GetComponent<engine::Canvas>()->SortingOrder(), 1004);
    Step(30);
    EXPECT_EQ(StateOf(button), "SkillActive");
    EXPECT_EQ(Object(button)->GetComponent<engine::Canvas>()->SortingOrder(), 1003);

    hud.UseCharaSkill(0);
    // Read before any frame is stepped: using the skill empties the gauge at once, while the
    // button still needs frames to play its exit.
    EXPECT_EQ(FillOf(kChara + "SkillGauge/Card00"), 0.0f);
    Step(2);
    EXPECT_EQ(StateOf(button), "SkillEnd");
    EXPECT_FALSE(hud.IsEnableCharaSkillButton(0));
    Step(30);
    EXPECT_FALSE(Shown(button));
    // The other card never moved.
    EXPECT_FALSE(Shown(kChara + "ButtonSkills/Card01Button"));
}

TEST_F(HudSkillCardTest, ASkillUsedDuringTheEntranceNeverReachesTheLoop) {
    // Used in the frame the entrance is asked for, a frame later, and near its end.
    for (int framesBeforeUse : {0, 1, 16}) {
        SCOPED_TRACE(framesBeforeUse);
        UIManager& hud = Started();
        hud.SetCharaSkillGaugeRate(0, 1);
        hud.SetEnableCharaSkillButton(0, true);
        Step(1 + framesBeforeUse);
        hud.UseCharaSkill(0);
        const std::string button = kChara + "ButtonSkills/Card00Button";
        // Follows the exit frame by frame for at most 60 frames, so a button that never leaves
        // ends the loop and fails the check below. Visibility is asked again after the step
        // because that step may be the one that hides the button.
        for (int i = 0; i < 60 && Shown(button); ++i) {
            Step();
            if (Shown(button)) {
                EXPECT_NE(StateOf(button), "SkillActive");
            }
        }
        EXPECT_FALSE(Shown(button));
        EXPECT_FALSE(hud.IsEnableCharaSkillButton(0));
        Reset();
    }
}

TEST_F(HudSkillCardTest, ARequestForAHiddenButtonWaitsUntilItIsShown) {
    UIManager& hud = Started();
    Ready(0);
    const std::string button = kChara + "ButtonSkills/Card00Button";
    ASSERT_EQ(StateOf(button), "SkillActive");
    // The bar is hidden (as in a room's bonus time) while the skill is used.
    Object(kChara.substr(0, kChara.size() - 1))->SetActive(false);
    // The bar then stays hidden for 60 frames, longer than the 32 within which a visible button
    // has left. Finding SkillEnd two frames after the bar returns therefore shows that the exit
    // waited instead of running out unseen.
    hud.UseCharaSkill(0);
    Step(60);
    Object(kChara.substr(0, kChara.size() - 1))->SetActive(true);
    Step(2);
    EXPECT_EQ(StateOf(button), "SkillEnd");
    Step(30);
    EXPECT_FALSE(Shown(button));
}

TEST_F(HudSkillCardTest, TapsReachThePlayOnlyOnAFullCardOutsideASkillAndPause) {
    struct Row {
        const char* name;
        float rate;
        bool pause;
        bool skill;
        bool skillActive;
        bool releasedOutside;
        bool charaTaken;
        bool sceneTaken;
    };
    // Each row after the first changes one condition. A rate above 1 still counts as full and 0.99
    // does not. An active timed skill blocks the character card but leaves the scene card open to
    // taps.
    const Row rows[] = {
        {"full", 1.0f, false, false, false, false, true, true},
        {"over full", 1.5f, false, false, false, false, true, true},
        {"not quite full", 0.99f, false, false, false, false, false, false},
        {"paused", 1.0f, true, false, false, false, false, false},
        {"in a skill", 1.0f, false, true, false, false, false, false},
        {"a timed skill active", 1.0f, false, false, true, false, false, true},
        {"released outside", 1.0f, false, false, false, true, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        UIManager& hud = Started();
        Ready(1);
        hud.SetSceneSkillGaugeRate(0, 1);
        hud.SetEnableSceneSkillButton(0, true);
        Step(60);
        // The rate is changed only after both cards have come in at a full gauge. In the 0.99 row
        // the buttons are thus already on screen, and it is the rate that turns the tap away.
        hud.SetCharaSkillGaugeRate(1, row.rate);
        hud.SetSceneSkillGaugeRate(0, row.rate);
        hud.SetPause(row.pause);
        hud.SetSkill(row.skill);
        Zavel::Scenes::Game::Skill::SkillActiveInfo info;
        info.isSkillActive = row.skillActive;
        hud.SkillActiveInfoChanged(info);
        for (engine::Vec2 at : {kCharaSlot[1], kSceneSlot[0]}) {
            if (row.releasedOutside) {
                // The finger goes down on the card and is lifted 120 pixels above it, with a step
                // between the events so that each is handled in its own frame. A press that ends
                // off the card must not count.
                h.TouchDown(0, at);
                Step();
                h.TouchMove(0, {at.x, at.y + 120});
                Step();
                h.TouchUp(0, {at.x, at.y + 120});
                Step(2);
            } else {
                h.Tap(0, at);
                Step(2);
            }
        }
        // The lists are compared after both cards were touched, so a tap that reaches the wrong
        // bar fails too. The tapped indices differ, 1 and 0, which would also reveal a mix-up of
        // slots.
        EXPECT_EQ(charaTaps, row.charaTaken ? std::vector<int>{1} : std::vector<int>{});
        EXPECT_EQ(sceneTaps, row.sceneTaken ? std::vector<int>{0} : std::vector<int>{});
        charaTaps.clear();
        sceneTaps.clear();
        Reset();
    }
}

TEST_F(HudSkillCardTest, SceneCardComesInIsUsedAndChangesBackToItsBase) {
    UIManager& hud = Started();
    const std::string base = kScene + "SceneBase/Scene00Base";
    const std::string button = kScene + "ButtonSkills/Scene00Button";
    const std::string player = button + "/SceneButton";
    hud.SetSceneSkillGaugeRate(0, 1);
    hud.SetEnableSceneSkillButton(0, true);
    // The base gives way to the button within the call that enables it; only the animator states
    // below need frames.
    EXPECT_FALSE(Shown(base));
    EXPECT_TRUE(hud.IsEnableSceneSkillButton(0));
    Step(2);
    EXPECT_EQ(StateOf(player, 0), "SceneStart");
    EXPECT_EQ(StateOf(player, 1), "SceneStart");
    Step(30);
    EXPECT_EQ(StateOf(player, 0), "SceneActive");
    EXPECT_EQ(StateOf(player, 1), "SceneActive");

    hud.UseSceneSkill(0);
    EXPECT_EQ(FillOf(base), 0.0f);
    Step(2);
    EXPECT_EQ(StateOf(player, 0), "SceneEnd");
    EXPECT_EQ(StateOf(player, 1), "SceneChange");
    // Unlike a character card, a scene card does not leave on use alone. This second call moves it
    // to SceneChanged, after which the button hides and the base returns.
    hud.PlaySceneCardEndAnime(0);
    Step(2);
    EXPECT_EQ(StateOf(player, 0), "SceneChanged");
    Step(30);
    EXPECT_FALSE(Shown(button));
    EXPECT_TRUE(Shown(base));
    EXPECT_FALSE(hud.IsEnableSceneSkillButton(0));
    // Index 2 is no slot: passed by.
    hud.SetEnableSceneSkillButton(2, true);
    hud.SetSceneSkillGaugeRate(2, 1);
    EXPECT_FALSE(hud.IsEnableSceneSkillButton(2));
    // The scene bar has slots 0 and 1. For index 2 the setters do nothing, the query answers false
    // and the destination is zero.
    EXPECT_EQ(hud.GetSceneCardDestPosition(2).x, 0.0f);
}

TEST_F(HudSkillCardTest, TheLastRequestOfAFrameWinsAndASceneButtonRestartsItsState) {
    UIManager& hud = Started();
    const std::string player = kScene + "ButtonSkills/Scene00Button/SceneButton";
    hud.SetEnableSceneSkillButton(0, true);
    hud.UseSceneSkill(0);  // in the same frame: the use replaces the entrance
    // Had the entrance won, or been played first, layer 0 would be in SceneStart here instead of
    // SceneEnd.
    Step(2);
    EXPECT_EQ(StateOf(player, 0), "SceneEnd");
    EXPECT_EQ(StateOf(player, 1), "SceneChange");
    auto* animator = Object(player)->GetComponent<engine::Animator>();
    Step(10);
    // Normalized time grows while a state plays. Using the skill again asks for the state that is
    // already running, so a smaller value one frame later shows that it started over.
    const double before = animator->CurrentState(0).normalizedTime;
    hud.UseSceneSkill(0);
    Step(1);
    EXPECT_LT(animator->CurrentState(0).normalizedTime, before);
}

TEST_F(HudSkillCardTest, APassiveSceneSkillHoldsItsCardUntilItEnds) {
    UIManager& hud = Started();
    const std::string base = kScene + "SceneBase/Scene00Base";
    const std::string button = kScene + "ButtonSkills/Scene00Button";
    const std::string player = button + "/SceneButton";
    hud.SetEnableSceneSkillPassive(0, true);
    // Two seconds pass, far longer than the entrance or exit clips take, to show that the card is
    // held by the passive skill and does not time out.
    Step(120);
    EXPECT_TRUE(Shown(button));
    EXPECT_FALSE(Shown(base));
    EXPECT_EQ(StateOf(player, 0), "SceneAlways");
    EXPECT_EQ(StateOf(player, 1), "SceneAlways");
    // Ending the passive skill leads to SceneChanged by itself, with no use of the skill and no
    // end call.
    hud.SetEnableSceneSkillPassive(0, false);
    Step(2);
    EXPECT_EQ(StateOf(player, 0), "SceneChanged");
    Step(30);
    EXPECT_FALSE(Shown(button));
    EXPECT_TRUE(Shown(base));
}

TEST_F(HudSkillCardTest, WaitingLoopsOfCardsThatCameInApartShowOnePhase) {
    UIManager& hud = Started();
    hud.SetCharaSkillGaugeRate(0, 1);
    hud.SetEnableCharaSkillButton(0, true);
    // The second card is asked for 23 frames after the first, so loops that each began at zero on
    // entry would be visibly out of step.
    Step(23);
    hud.SetCharaSkillGaugeRate(1, 1);
    hud.SetEnableCharaSkillButton(1, true);
    Step(60);
    const auto phase = [](const char* button) {
        const auto state = Object(kChara + "ButtonSkills/" + button)
                               ->GetComponent<engine::Animator>()
                               ->CurrentState(0);
        EXPECT_EQ(state.name, "SkillActive");
        // Normalized time counts whole loops before the point, so its fraction is the place within
        // the loop: 3.25 and 1.25 both give 0.25.
        return state.normalizedTime - std::floor(state.normalizedTime);
    };
    EXPECT_NEAR(phase("Card00Button"), phase("Card01Button"), 1e-3);
}

TEST(SkillCardLoopPhaseTest, PhaseIsTheSceneTimeWithinOneLoop) {
    using Zavel::Scenes::Game::UI::SkillCard::LoopPhase;
    // A time of 7 in loops of 2 is 1 into the fourth loop, which is half of it: 0.5. A length that
    // is zero, negative or not a number gives phase 0 instead of a division that has no meaning.
    const struct {
        double time;
        double length;
        float phase;
    } rows[] = {{2.5, 1, 0.5f}, {0.25, 0.5, 0.5f}, {7, 2, 0.5f},
                {3, 0, 0},      {3, -1, 0},        {3, NAN, 0}};
    for (const auto& row : rows) {
        EXPECT_FLOAT_EQ(LoopPhase(row.time, row.length), row.phase)
            << row.time << " in " << row.length;
    }
}

TEST_F(HudSkillCardTest, GaugesClampTheRateAndDimWithTheSkillFade) {
    UIManager& hud = Started();
    const std::string gauge = kChara + "SkillGauge/Card00";
    // The fill is held between 0 and 1 whatever rate comes in: 1.7 shows as 1 and -0.3 as 0.
    hud.SetCharaSkillGaugeRate(0, 1.7f);
    EXPECT_EQ(FillOf(gauge), 1.0f);
    hud.SetCharaSkillGaugeRate(0, -0.3f);
    EXPECT_EQ(FillOf(gauge), 0.0f);
    const auto colorOf = [](const std::string& path) {
        return Object(path + "/Gauge/PanCardBackGauge01")
            ->GetComponent<engine::Image>()
            ->GetColor();
    };
    hud.SetFadeSkill(true);
    EXPECT_FLOAT_EQ(colorOf(gauge).r, 0.5f);
    // The empty scene slot is dimmed as well, so the fade covers both bars and does not depend on
    // a slot holding a card.
    EXPECT_FLOAT_EQ(colorOf(kScene + "SceneBase/Scene01Base").g, 0.5f);
    hud.SetFadeSkill(false);
    EXPECT_FLOAT_EQ(colorOf(gauge).r, 1.0f);
    // A support card that used its skill shows the not-usable picture in place of the fill.
    hud.SetNotUse(1);
    EXPECT_FALSE(Object(kChara + "SkillGauge/Card01/Gauge/PanCardBackGauge01")
                     ->GetComponent<engine::Image>()
                     ->Enabled());
    EXPECT_TRUE(Object(kChara + "SkillGauge/Card01/NotUse/PanCardBackBase01")
                    ->GetComponent<engine::Image>()
                    ->Enabled());
}

TEST_F(HudSkillCardTest, MiniBlocksFlyToTheirCardOrToTheFeverGauge) {
    UIManager& hud = Build(CardPlay(Mode::Mission, true));
    const auto world = [](const std::string& path) {
        return Object(path)->GetTransform().Position();
    };
    // With gaugeAdd set, the index picks the card, and an index without a card, such as 7, gives
    // the origin. Without it the blocks go to the fever gauge, even for index 1, which has a card.
    const struct {
        int charaIndex;
        bool gaugeAdd;
        engine::Vec3 expected;
    } rows[] = {
        {1, true, world(kChara + "SkillGauge/Card01")},
        {0, true, world(kChara + "SkillGauge/Card00")},
        {7, true, {0, 0, 0}},
        {1, false, world("GameCanvas/Game/Foreground/GaugeFever")},
    };
    for (const auto& row : rows) {
        const engine::Vec3 at = hud.GetMiniBlockDestPos(row.charaIndex, row.gaugeAdd);
        EXPECT_EQ(at.x, row.expected.x) << row.charaIndex << row.gaugeAdd;
        EXPECT_EQ(at.y, row.expected.y) << row.charaIndex << row.gaugeAdd;
    }
    // The opening has not run, so this base is still hidden; its position must be usable all the
    // same.
    EXPECT_EQ(hud.GetSceneCardDestPosition(0).x, world(kScene + "SceneBase/Scene00Base").x);
}

TEST_F(HudSkillCardTest, ACardClipMissingFromTheTemplateLeavesOnlyItsBarOff) {
    namespace T = Zavel::Scenes::Game::UI::HudTemplates;
    // Wraps the normal game canvas and gives the main card's button the "Combo" controller, which
    // has no SkillStart clip. The rest of the canvas is untouched, so whatever else stops working
    // does so because of that one button.
    h.GetRuntime().Templates().Register("Test/NoSkillClips", [this](engine::SceneObject& parent) {
        engine::SceneObject* root = h.GetRuntime().Templates().Instantiate(T::GameCanvas, &parent);
        root->Find("Game/Skill/SkillCard/ButtonSkills/Card00Button")
            ->GetComponent<engine::Animator>()
            ->SetController(Zavel::Scenes::Game::UI::HudController("Combo"));
        return root;
    });
    auto ui = StandardUIParam(nullptr, {0.2f, 0.6f, 0.3f, 1}, 1);
    // A copy is initialised again with the altered canvas name, while the original stays as it was
    // and supplies the values passed on unchanged.
    auto broken = std::make_shared<Zavel::Scenes::Game::UI::UIParam>(*ui);
    broken->Init({"Test/NoSkillClips", std::string(T::CountdownCanvas),
                  std::string(T::LastBonusCanvas), std::string(T::FadeMovieCanvas),
                  std::string(T::FadeSkillCanvas), std::string(T::FadePauseCanvas),
                  std::string(T::PauseDialog), "", std::string(T::ContinueDialog)},
                 nullptr, nullptr, nullptr, ui->SingleParam(), {}, ui->PuzzleMainColor(),
                 engine::Color::White());
    // Cleared just before the build, so that the counts below hold only what this HUD logs.
    h.ClearLogs();
    UIManager& hud = Build(PlayOf(Mode::Mission, broken, {Chara(0), Chara(1)}, {Scene(0)}));
    const auto errors = h.LogsOfType(engine::LogType::Error);
    // An assertion that stops the test, because the next line reads the first entry and needs it
    // to exist.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].condition.find("SkillStart"), std::string::npos);
    EXPECT_FALSE(Shown(kChara.substr(0, kChara.size() - 1)));
    // The play goes on: the bar's calls are passed by, the scene bar still works.
    hud.PlayFirstAnime();
    Step(60);
    hud.SetCharaSkillGaugeRate(0, 1);
    hud.SetEnableCharaSkillButton(0, true);
    hud.SetCharaSkillGaugeCheck(true);
    hud.UseCharaSkill(0);
    hud.SetEnableSceneSkillButton(0, true);
    Step(60);
    EXPECT_FALSE(hud.IsEnableCharaSkillButton(0));
    EXPECT_TRUE(hud.IsEnableSceneSkillButton(0));
    // The count is still one: the calls made on the disabled bar were passed by without logging
    // further errors.
    EXPECT_EQ(h.LogsOfType(engine::LogType::Error).size(), 1u);
}

}  // namespace
