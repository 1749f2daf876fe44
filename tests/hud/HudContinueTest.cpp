/*
 * Checks the continue dialog through the HUD manager: the tests build a HUD for a mode, show an
 * offer and read the texts, visibility, tap results and pixels that come out. Offer and Stage make
 * the input, with a different number in each score slot so that a text tells which slot it came
 * from. ContinueDialogObject finds the dialog among the loaded roots, and TextOf and ShownIn read
 * paths below it. The table tests repeat Build, show, check and Next, because a dialog left over
 * from one row could be found in place of the next row's.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Game/UI/Continue/ContinueDialog.h"
#include "Scenes/Game/UI/UIContinue.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "engine/ui/image.h"
#include "tests/hud/HudFixture.h"
#include "tests/support/expect_pixel.h"

using namespace Zavel::TestSupport::Hud;
using Zavel::Common::UIComponents::UIText::UIText;
using Zavel::Scenes::Game::UI::UIContinue;
using Zavel::Scenes::Game::UI::UIManager;
using Zavel::Scenes::Game::UI::Continue::ConditionType;
using Zavel::Scenes::Game::UI::Continue::ContinueDialogParam;
using StageType = Zavel::Common::Master::Data::StageMaster::StageType;

namespace {

// The dialog is centred; its buttons sit 340 below the centre, 140 either side.
constexpr engine::Vec2 kNo{320 - 140, 568 - 340};
// With the 640 by 1136 screen the centre is (320, 568), so No is tapped at (180, 228) and Yes at
// (460, 228); y grows upwards.
constexpr engine::Vec2 kYes{320 + 140, 568 - 340};

// Indexed by the integer value of ConditionType, so the order here must follow the enum. Entry 0
// only fills the place of a value without a view, and loops over the views start at 1.
const char* const kViews[] = {"",
                              "HighScoreRanking",
                              "HighScoreChara",
                              "HighScorePlayer",
                              "HighScoreRankingOver",
                              "HighScoreCharaOver",
                              "HighScorePlayerOver",
                              "ClearTargetScore",
                              "ClearTargetOther",
                              "ChallengeView"};

// Returns the first dialog in root order, or null when no root holds one. TextOf and ShownIn use
// the result unchecked, so they need a dialog that has been shown and not yet destroyed.
engine::SceneObject* ContinueDialogObject() {
    for (auto* root : engine::SceneObject::LoadedRoots()) {
        if (auto* found =
                root->GetComponentInChildren<Zavel::Scenes::Game::UI::Continue::ContinueDialog>(
                    true)) {
            return &found->Owner();
        }
    }
    return nullptr;
}

// The path starts below the dialog's own object, unlike the paths of the fixture's Shown, which
// start with a root's name.
std::string TextOf(const std::string& path) {
    return ContinueDialogObject()->Find(path)->GetComponent<UIText>()->GetText();
}
// Asks for the state in the hierarchy, so a part inside a hidden view counts as hidden even if it
// is itself switched on.
bool ShownIn(const std::string& path) {
    return ContinueDialogObject()->Find(path)->ActiveInHierarchy();
}

using ChallengeData = ContinueDialogParam::StageChallengeData;

// A stage of the type with a clear condition and three sub-challenges, the first `cleared`.
ContinueDialogParam::StageData Stage(StageType type, int cleared) {
    // Entry 0 of the list is the clear condition and entries 1 to 3 are the sub-challenges, so
    // `cleared` must stay within 0 to 3; a 4 would index past the end.
    ContinueDialogParam::StageData stage;
    stage.stageMaster.emplace().stageType = type;
    stage.challengeList.emplace(4);
    // Starts at 1 so that the clear condition is never marked: with `cleared` 2, entries 1 and 2
    // are set and entry 3 stays open.
    for (int i = 1; i <= cleared; ++i) {
        (*stage.challengeList)[static_cast<std::size_t>(i)].isCleard = true;
    }
    // The value doubles as a label: RecordDescriptions stores it, which lets a test tell which
    // entry was described.
    for (std::size_t i = 0; i < 4; ++i) {
        (*stage.challengeList)[i].challengeConditionDataValue = "challenge " + std::to_string(i);
    }
    return stage;
}

ContinueDialogParam Offer(ConditionType type, Mode mode = Mode::Mission, std::int64_t haveGem = 500,
                          std::int64_t useGem = 100,
                          std::optional<ContinueDialogParam::ChallengeParam> challenge = {}) {
    ContinueDialogParam param;
    ChallengeData main;
    main.challengeConditionDataValue = "main";
    // The high score views show 1234567 as their condition and 2345678 as their result,
    // ClearTargetScore shows 98765 and ClearTargetOther shows 42. Changing one of these numbers
    // means changing the expected texts too.
    param.Init(mode, type, 1234567, 98765, 42, 2345678, haveGem, useGem, "G_test_stagemap",
               "G_test_stage", FlatSprite(CharaPictureColor), main, std::move(challenge));
    return param;
}

struct HudContinueTest : HudFixture {
    // Boots the app, because the dialog is a popup and needs the popup canvas, and the tap test
    // needs touches to arrive.
    HudContinueTest() : HudFixture(true) {
        Zavel::Common::Json::OrderedMap<std::string, std::string> texts;
        for (const auto& [id, text] : std::vector<std::pair<const char*, const char*>>{
                 {"G_Continue_TitleMsg", "コンティニュー"},
                 {"G_Continue_ContinueMsg", "続けますか？"},
                 {"G_Continue_NotEnoughMsg_Gem", "不足"},
                 {"G_Continue_SectionTitleMsg_RankingHighScore", "ランキング"},
                 {"G_Continue_SectionTitleMsg_CharacterHighScore", "キャラ"},
                 {"G_Continue_SectionTitleMsg_PlayerHighScore", "自己"},
                 {"G_Continue_SectionTitleMsg_RecentResult", "今回"},
                 {"G_Continue_SectionTitleMsg_ClearCondition", "条件"},
                 {"G_Continue_SectionTitleMsg_UntilClear", "まで"},
                 {"G_Continue_ProgressMsg_Boss", "あと {0}"},
                 {"G_Continue_ChallengeStateLayout", "{0} / {1}"},
                 {"G_test_stagemap", "マップ"},
                 {"G_test_stage", "ステージ"}}) {
            texts.Set(id, text);
        }
        // The base constructor has already merged its own texts, two of them under the same ids.
        // This later merge has to win: the stage map is expected to read "マップ", not the fixture's
        // "テストマップ".
        Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster(texts);
    }
    // Searches the HUD of the latest Build, so it can't be called before one. Throwing fails the
    // test at once instead of handing back a reference to nothing.
    UIContinue& Widget() {
        for (const auto& ui : hud->AllUIList()) {
            if (auto* found = dynamic_cast<UIContinue*>(ui.get())) {
                return *found;
            }
        }
        throw std::logic_error("no continue widget");
    }
    // Records which challenge each description was made for.
    void RecordDescriptions() {
        // The factory belongs to the widget of the current HUD, so it must be set again after each
        // Build and before the dialog is shown. The object it returns is the one later looked up
        // by the name "Description".
        Widget().SetDescriptionFactory([this](const ChallengeData& challenge) {
            described.push_back(challenge.challengeConditionDataValue);
            return engine::SceneObject::Create("Description");
        });
    }

    // The popup layer keeps the dialog past the HUD's objects: it goes with them.
    void Next() {
        // Runs before Reset so that the search in the next row can't meet the old dialog. Call it
        // only while a dialog exists.
        engine::SceneObject::Destroy(ContinueDialogObject());
        Reset();
    }

    // Lives as long as the whole test, not one table row, so the loops clear it before going on.
    std::vector<std::string> described;
};

TEST_F(HudContinueTest, OnlyTheViewOfTheOfferedTypeShowsWithItsValues) {
    struct Row {
        ConditionType type;
        const char* conditionTitle;
        const char* conditionValue;  // null: a description in its place
        const char* resultTitle;
        const char* resultValue;
    };
    const Row rows[] = {
        {ConditionType::HighScoreRanking, "ランキング", "1,234,567", "今回", "2,345,678"},
        {ConditionType::HighScoreChara, "キャラ", "1,234,567", "今回", "2,345,678"},
        {ConditionType::HighScorePlayer, "自己", "1,234,567", "今回", "2,345,678"},
        {ConditionType::HighScoreRankingOver, "ランキング", "1,234,567", "今回", "2,345,678"},
        {ConditionType::HighScoreCharaOver, "キャラ", "1,234,567", "今回", "2,345,678"},
        {ConditionType::HighScorePlayerOver, "自己", "1,234,567", "今回", "2,345,678"},
        {ConditionType::ClearTargetScore, "条件", nullptr, "今回", "98,765"},
        {ConditionType::ClearTargetOther, "条件", nullptr, "まで", "あと 42"},
    };
    for (const Row& row : rows) {
        // Serves both as the index into kViews and as the number of the one view that may be
        // active.
        const int type = static_cast<int>(row.type);
        SCOPED_TRACE(kViews[type]);
        UIManager& hud = Build(Mode::Mission);
        RecordDescriptions();
        EXPECT_FALSE(hud.IsVisibleContinueDialog());
        hud.ShowContinueDialog(Offer(row.type));
        EXPECT_TRUE(hud.IsVisibleContinueDialog());
        EXPECT_TRUE(Shown("FadePauseCanvas"));
        for (int v = 1; v <= 9; ++v) {
            // Compares each view with the offered type, so a second view left on fails just as a
            // missing one does.
            EXPECT_EQ(ShownIn(std::string("Views/") + kViews[v]), v == type) << kViews[v];
        }
        const std::string view = std::string("Views/") + kViews[type] + "/";
        EXPECT_EQ(TextOf(view + "Condition/TitleText"), row.conditionTitle);
        EXPECT_EQ(TextOf(view + "Result/TitleText"), row.resultTitle);
        EXPECT_EQ(TextOf(view + "Result/ContentsText"), row.resultValue);
        // High score views print a number, with thousands separators, and must not ask for a
        // description. The two clear target views leave the number out and build one description,
        // made for the main challenge.
        if (row.conditionValue) {
            EXPECT_EQ(TextOf(view + "Condition/ContentsText"), row.conditionValue);
            EXPECT_TRUE(described.empty());
        } else {
            EXPECT_EQ(described, std::vector<std::string>{"main"});
            // Making the description is not enough: it must also hang below the contents text of
            // the active view.
            EXPECT_NE(ContinueDialogObject()->Find(view + "Condition/ContentsText/Description"),
                      nullptr);
        }
        EXPECT_EQ(TextOf("TitleText"), "コンティニュー");
        EXPECT_EQ(TextOf("StagemapNameText"), "マップ");
        EXPECT_EQ(TextOf("StageNameText"), "ステージ");
        hud.HideContinueDialog();
        EXPECT_FALSE(hud.IsVisibleContinueDialog());
        // The pause fade came up with the dialog, so hiding the dialog has to take it down again.
        EXPECT_FALSE(Shown("FadePauseCanvas"));
        described.clear();
        Next();
    }
}

TEST_F(HudContinueTest, GemsAfterPayingOrTheNotEnoughText) {
    // Paying the exact amount is still enough: 300 of 300 leaves "0" with the icon, while 299 of
    // 300 gives the not-enough text and no icon.
    const struct {
        std::int64_t have;
        std::int64_t use;
        const char* before;
        const char* after;
        bool iconShown;
    } rows[] = {
        {300, 300, "300", "0", true},
        {299, 300, "299", "不足", false},
        {12345, 100, "12345", "12245", true},
        {0, 1, "0", "不足", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.have);
        UIManager& hud = Build(Mode::Mission);
        hud.ShowContinueDialog(
            Offer(ConditionType::HighScorePlayer, Mode::Mission, row.have, row.use));
        // Gem counts are plain digits, "12345", where the scores in the same dialog are grouped as
        // "1,234,567".
        EXPECT_EQ(TextOf("GemBefore/GemText"), row.before);
        EXPECT_EQ(TextOf("GemAfter/GemText"), row.after);
        EXPECT_EQ(ShownIn("GemAfter/GemHolder"), row.iconShown);
        Next();
    }
    // Back from the gem shop with enough: the texts follow at once.
    UIManager& hud = Build(Mode::Mission);
    // Opens with 50 gems against a price of 100, the not-enough state, so the update below has to
    // bring back both the number and the icon.
    hud.ShowContinueDialog(Offer(ConditionType::HighScorePlayer, Mode::Mission, 50, 100));
    // The dialog stays open and keeps its price: 1500 - 100 gives the 1400 expected below.
    hud.UpdateHaveGemContinueDialog(1500);
    EXPECT_EQ(TextOf("GemBefore/GemText"), "1500");
    EXPECT_EQ(TextOf("GemAfter/GemText"), "1400");
    EXPECT_TRUE(ShownIn("GemAfter/GemHolder"));
}

TEST_F(HudContinueTest, TheCharacterPanelFollowsTheMode) {
    // Introduction has no panel of its own and shares the normal one with Mission.
    const struct {
        Mode mode;
        const char* panel;
    } rows[] = {{Mode::Mission, "CharaPanelNormal"},
                {Mode::Boss, "CharaPanelBoss"},
                {Mode::CharaPuzzle, "CharaPanelChara"},
                {Mode::Introduction, "CharaPanelNormal"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(ModeName(row.mode));
        UIManager& hud = Build(row.mode);
        // The mode goes in twice, once to the HUD through Build and once to the offer, and both
        // must agree.
        hud.ShowContinueDialog(Offer(ConditionType::ClearTargetScore, row.mode));
        for (const char* panel : {"CharaPanelNormal", "CharaPanelBoss", "CharaPanelChara"}) {
            EXPECT_EQ(ShownIn(panel), std::string(panel) == row.panel) << panel;
        }
        // An active panel could still be empty, so the picture inside it is checked as well.
        EXPECT_NE(ContinueDialogObject()
                      ->Find(std::string(row.panel) + "/CharaImage")
                      ->GetComponent<engine::Image>()
                      ->GetSprite(),
                  nullptr);
        Next();
    }
}

TEST_F(HudContinueTest, AChallengeOfferShowsTheFirstOpenChallengeWithItsNumber) {
    using Mission = ContinueDialogParam::GameMissionValue;
    // Each mission is a pair of progress and goal, and mission i belongs to sub-challenge i + 1,
    // as the clear condition has no mission here.
    struct Row {
        const char* name;
        StageType type;
        int cleared;
        std::vector<Mission> missions;
        const char* rank;  // in the star header of the stage's kind
        const char* value;
        const char* described;
    };
    // A sub-challenge is passed over if the stage has it cleared or its progress has reached the
    // goal. In the third row number 1 is cleared and number 2 stands at 3 of 3, so number 3 is
    // offered with "2 / 9". When none is left, rank and value are empty but the last one is still
    // described.
    const Row rows[] = {
        {"the first open",
         StageType::normal,
         0,
         {{5, 20}, {1, 3}, {0, 9}},
         "1",
         "5 / 20",
         "challenge 1"},
        {"the first cleared",
         StageType::normal,
         1,
         {{5, 20}, {1234, 5000}, {0, 9}},
         "2",
         "1,234 / 5,000",
         "challenge 2"},
        {"cleared, then achieved",
         StageType::boss_normal,
         1,
         {{0, 1}, {3, 3}, {2, 9}},
         "3",
         "2 / 9",
         "challenge 3"},
        {"a cumulative stage",
         StageType::scene_l,
         0,
         {{1, 2}, {0, 1}, {0, 1}},
         "1",
         "1 / 2",
         "challenge 1"},
        {"all achieved: the last examined",
         StageType::normal,
         0,
         {{2, 2}, {3, 3}, {9, 9}},
         "",
         "",
         "challenge 3"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        UIManager& hud = Build(Mode::Mission);
        RecordDescriptions();
        hud.ShowContinueDialog(
            Offer(ConditionType::Challenge, Mode::Mission, 500, 100,
                  ContinueDialogParam::ChallengeParam{Stage(row.type, row.cleared), row.missions}));
        // Of the stage types in the table, scene_l is the one that uses the total star header;
        // normal and boss_normal share the other.
        const bool isSum = row.type == StageType::scene_l;
        EXPECT_EQ(ShownIn("Views/ChallengeView/StarTotal"), isSum);
        EXPECT_EQ(ShownIn("Views/ChallengeView/StarNormal"), !isSum);
        EXPECT_EQ(TextOf(std::string("Views/ChallengeView/") +
                         (isSum ? "StarTotal" : "StarNormal") + "/RankText"),
                  row.rank);
        EXPECT_EQ(TextOf("Views/ChallengeView/Challenge/ValueText"), row.value);
        // Comparing the whole list also proves that the passed-over challenges got no description.
        EXPECT_EQ(described, std::vector<std::string>{row.described});
        EXPECT_FALSE(ShownIn("Views/ChallengeView/Condition/TitleText"));
        described.clear();
        Next();
    }
}

TEST_F(HudContinueTest, TheViewsDescribeTheirChallengeWithTheSharedDescriptions) {
    using Condition = Zavel::Common::Master::Data::StageChallengeMaster::ConditionType;
    UIManager& hud = Build(Mode::Mission);
    // Built by hand because Offer's main challenge has no master record, and the widget's own
    // description, not a recording one, needs a condition to word.
    ContinueDialogParam param;
    ChallengeData main;
    main.stageChallengeMaster.emplace().conditionType = Condition::score;
    // 3,000,000,000 is above 2,147,483,647, the largest signed 32-bit number, so a narrower type
    // on the way would spoil the text.
    main.stageChallengeMaster->conditionData = "3000000000";
    param.Init(Mode::Mission, ConditionType::ClearTargetScore, 0, 0, 0, 0, 500, 100,
               "G_test_stagemap", "G_test_stage", nullptr, main, std::nullopt);
    hud.ShowContinueDialog(param);
    engine::SceneObject* description = ContinueDialogObject()->Find(
        "Views/ClearTargetScore/Condition/ContentsText/PuzzleChallengeDescription");
    // Both checks are fatal on purpose: the line after them reads the first child and would crash
    // without it.
    ASSERT_NE(description, nullptr);
    ASSERT_GT(description->ChildCount(), 0u);
    // A target past 32 bits shows whole.
    EXPECT_EQ(description->Child(0)->GetComponent<UIText>()->GetText(), "スコア3,000,000,000以上");
}

TEST_F(HudContinueTest, YesAndNoReachTheirActionsThroughTaps) {
    const struct {
        const char* name;
        engine::Vec2 at;
        int expected;  // 1 yes, 2 no
    } rows[] = {{"yes", kYes, 1}, {"no", kNo, 2}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        UIManager& hud = Build(Mode::Mission);
        // Stays 0 if neither action runs, so a missed tap differs from a wrong button.
        int ran = 0;
        // The seventh action is yes and the eighth is no; the others do nothing. The two hold a
        // reference to this row's `ran`, so the HUD has to go, through Next, before the row ends.
        hud.SetButtonAction([](int) {}, [](int) {}, [] {}, [] {}, [] {}, [] {}, [&] { ran = 1; },
                            [&] { ran = 2; });
        // 10 gems against a price of 100: yes must reach its action even when the player can't
        // pay.
        hud.ShowContinueDialog(Offer(ConditionType::HighScoreRanking, Mode::Mission, 10, 100));
        // The dialog gets two frames before the tap, which goes to a screen position and so
        // depends on the layout.
        h.StepFrames(2);
        h.Tap(0, row.at);
        h.StepFrames(30);
        EXPECT_EQ(ran, row.expected);
        // The play flow decides what follows: the dialog waits for it.
        EXPECT_TRUE(hud.IsVisibleContinueDialog());
        Next();
    }
    // A character stage wires the same answers.
    UIManager& hud = Build(Mode::CharaPuzzle);
    int ran = 0;
    // Character stages register their actions through a separate setter, with the same last two
    // places for yes and no.
    hud.SetButtonActionCharaPuzzle([](int) {}, [](int) {}, [] {}, [] {}, [] {}, [] {},
                                   [&] { ran = 1; }, [&] { ran = 2; });
    hud.ShowContinueDialog(Offer(ConditionType::ClearTargetScore, Mode::CharaPuzzle));
    h.StepFrames(2);
    h.Tap(0, kNo);
    h.StepFrames(30);
    EXPECT_EQ(ran, 2);
}

TEST_F(HudContinueTest, TheDialogsOfAClearTargetAndAChallengeDrawOverTheFade) {
    // The render system takes ownership, so a plain pointer is kept for reading pixels; it is
    // valid as long as `render` lives.
    auto owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend* backend = owned.get();
    engine::RenderSystem render(h.GetRuntime(), std::move(owned));
    const struct {
        const char* file;
        ConditionType type;
        Mode mode;
    } rows[] = {{"hud_continue_clear_target.png", ConditionType::ClearTargetScore, Mode::Mission},
                {"hud_continue_challenge.png", ConditionType::Challenge, Mode::Boss}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file);
        UIManager& hud = Build(row.mode);
        std::optional<ContinueDialogParam::ChallengeParam> challenge;
        if (row.type == ConditionType::Challenge) {
            // Sub-challenge 1 is cleared, so the view draws number 2 with 12 of 40.
            challenge = ContinueDialogParam::ChallengeParam{Stage(StageType::normal, 1),
                                                            {{0, 1}, {12, 40}, {0, 1}}};
        }
        hud.ShowContinueDialog(Offer(row.type, row.mode, 500, 100, challenge));
        h.StepFrames(2);
        // The picture is saved for a person to look at; the test itself judges three points. The
        // character picture spans x 210 to 430, so x 120 falls beside it on the frame, and (560,
        // 468) lies on the view's plate.
        backend->SaveScreenshot((std::filesystem::path(::testing::TempDir()) / row.file).string());
        // The character picture, 220 square, 95 above the centre.
        Zavel::TestSupport::ExpectPixel(*backend, 320, 568 + 95, CharaPictureColor);
        // The dialog's frame beside it.
        Zavel::TestSupport::ExpectPixel(*backend, 320 - 200, 568 + 95, {1.0f, 0.98f, 0.92f, 1});
        // The view's plate below it.
        Zavel::TestSupport::ExpectPixel(*backend, 320 + 240, 568 - 100, {0.95f, 0.92f, 0.85f, 1});
        Next();
    }
}

}  // namespace
