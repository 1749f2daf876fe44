// The result's party rows: the three views, the experience gauges filling and levelling up, the
// level-up results, and the skip.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "Common/Master/MasterManager.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/User/UserManager.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/PuzzleResult/PuzzleMemberListTemplate.h"
#include "Scenes/Common/Voice/VoiceManager.h"
#include "tests/chrome/ResultFixture.h"

namespace Zavel::Scenes::Common::PuzzleResult::UIComponents {
namespace {

using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::CharaCardIdLoader;
using Zavel::Common::User::UserManager;
using Zavel::Common::User::Data::UserCharaCardVoiceData;
using Zavel::Common::Utility::LoadChecker;
using VoiceType = Zavel::Common::Network::Http::Protocol::Data::CharaCardVoiceType;
using MemberData = UIPuzzleMemberList::MemberData;
using Growth = MemberData::CharaCardGrowthData;
using UsePointUpData = UIPuzzleMemberList::UsePointUpData;

// This id picks the main row through UsePoints and is also the card whose level-up voice the
// fixture loads.
const std::string kMain = "1001";
const std::string kGaugeSheet = "InBuild/Sounds/zvl_se_common_gaugeup";

// One entry covers the fill inside a single level. Percentages run from 0 to 100, while the gauge
// reads 0 to 1, so 40 shows as 0.4. The experience figures default to 0 for tests that do not look
// at them.
Growth Entry(int level, int score, int fromPercent, int toPercent, int fromExp = 0, int toExp = 0) {
    Growth g;
    g.level = level;
    g.score = score;
    g.fromExp = fromExp;
    g.toExp = toExp;
    g.fromExpPercentage = fromPercent;
    g.toExpPercentage = toPercent;
    return g;
}

// The unlocked score level is the row's cap. The default of 50 lies well above the levels used
// here, so the cap marker stays out of tests that do not set it.
MemberData Member(const std::string& id, std::vector<Growth> growth, bool isSupport = false,
                  int unlockedScoreLevel = 50) {
    MemberData m;
    m.charaCardId = id;
    m.growthDataList = std::move(growth);
    m.isSupport = isSupport;
    m.unlockedScoreLevel = unlockedScoreLevel;
    return m;
}

// From level 5 at half a gauge up to level 8 at 30 %: three level-ups, about 2.8 s of fill.
MemberData ThreeLevels(const std::string& id) {
    // The gauge travels 0.5 + 1 + 1 + 0.3 = 2.8 full lengths, at about a second each. The gain
    // shown is the last toExp less the first fromExp, 90 - 40 = 50, so the zeros in the middle
    // entries do not matter.
    return Member(id, {Entry(5, 100, 50, 100, 40, 100), Entry(6, 200, 0, 100),
                       Entry(7, 300, 0, 100), Entry(8, 400, 0, 30, 0, 90)});
}

// The gain of 40 - 10 = 30 is put down to one detail, so the total and its breakdown agree. The
// card id given here is what marks a row as the main one.
UsePointUpData UsePoints(const std::string& id) {
    UsePointUpData data;
    data.charaCardId = id;
    data.fromUsePoint = 10;
    data.toUsePoint = 40;
    data.usePointGainDetatils.emplace();
    data.usePointGainDetatils->Set(UsePointUpData::DetailType::puzzle_stage_cleaerd, 30);
    return data;
}

struct ResultMemberListTest : chrome_test::ResultFixture {
    // Messages, voice data and the voice sheet are all in place before the voice manager is asked
    // to load, and two frames then pass before a test starts.
    ResultMemberListTest() {
        Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster({
            {"G_puzzleResult_main_004", "+{0}EXP"},
            {"G_CharaCard_UsePoint_GainPoint", "{0} +{1}"},
            {"G_CharaCard_UsePoint_ResultMsg_002", "クリア"},
        });
        UserManager::Instance().UserVoiceData()->Update(
            {UserCharaCardVoiceData::Data(kMain, VoiceType::lvup, {0b1})});
        voiceSheet = CharaCardIdLoader::GetVoiceCueSheetName(kMain, VoiceType::lvup,
                                                             Voice::VoiceManager::FilePrefix);
        sheets->inBuild[voiceSheet] = framework_test::OneCueSheet("zvl_vo_lvup_1001_00", 0.2);
        // The same sheet is offered as in-build and as downloaded, so the voice is found whichever
        // place is searched.
        sheets->downloaded[voiceSheet] = sheets->inBuild[voiceSheet];
        Voice::VoiceManager::Instance().LoadCueSheets(std::array{kMain},
                                                      std::array{VoiceType::lvup}, nullptr);
        h.StepFrames(2);
    }

    // Takes the members by reference because Init sorts their growth entries in place, and a test
    // can see that in its own vector afterwards.
    UIPuzzleMemberList* Make(std::vector<MemberData>& members,
                             const std::optional<UsePointUpData>& usePoints = std::nullopt) {
        UIPuzzleMemberList* list = BuildPuzzleMemberList(*canvas);
        LoadChecker checker;
        list->Init(members, usePoints, &checker);
        // The held loads keep a bare pointer to the local checker, so they must all be delivered
        // before this method returns. ReleaseAll also covers loads that a delivery starts.
        loads->ReleaseAll();
        h.StepFrames(1);
        EXPECT_TRUE(checker.IsFinish());
        return list;
    }
    static UIPuzzleMember& Row(UIPuzzleMemberList* list, std::size_t i) {
        // at() throws on a row that does not exist, so a wrong index ends the test there.
        return *list->Members().at(i);
    }
    static int Voices() {
        int count = 0;
        for (const std::string& start : Starts()) {
            // Matches the cue name anywhere in the start's text, so the sheet's path need not be
            // known.
            count += start.find("zvl_vo_lvup_1001_00") != std::string::npos ? 1 : 0;
        }
        return count;
    }

    std::string voiceSheet;
};

TEST_F(ResultMemberListTest, EachRowChoosesItsViewByItsLowestEntry) {
    struct Case {
        const char* name;
        MemberData member;
        UIPuzzleMember::View view;
        const char* score;
    };
    // The lowest level decides the view: above 0 the row is owned; at 0 it is a support row if
    // flagged so, else not owned. The first case lists level 7 before 6 and must still open with
    // level 6 and its score of 600.
    std::vector<Case> cases = {
        {"owned, listed out of order",
         Member("2001", {Entry(7, 700, 0, 10), Entry(6, 600, 40, 100)}),
         UIPuzzleMember::View::Owned, "600"},
        {"support", Member("2002", {Entry(0, 900, 0, 0)}, true), UIPuzzleMember::View::Support,
         "900"},
        {"not owned", Member("2003", {Entry(0, 800, 0, 0)}), UIPuzzleMember::View::NotOwned, "800"},
        {"no growth entry at all", Member("2004", {}), UIPuzzleMember::View::NotOwned, ""},
    };
    // Member can only pass a list, even an empty one, so the optional is cleared here to get a row
    // with no list at all. It must happen before the members are copied.
    cases.back().member.growthDataList.reset();
    std::vector<MemberData> members;
    for (const Case& c : cases) {
        members.push_back(c.member);
    }
    UIPuzzleMemberList* list = Make(members);
    ASSERT_EQ(list->Members().size(), cases.size());
    // The entry listed second now comes first in the test's own vector, so the sort reached the
    // caller's data and not a copy.
    EXPECT_EQ((*members[0].growthDataList)[0].level, 6) << "the shared record is sorted";
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        UIPuzzleMember& row = Row(list, i);
        EXPECT_EQ(row.GetView(), cases[i].view);
        EXPECT_EQ(row.scoreText->GetText(), cases[i].score);
        const bool owned = cases[i].view == UIPuzzleMember::View::Owned;
        EXPECT_EQ(row.fuboExp->expGauge->Owner().ActiveSelf(), owned);
        EXPECT_EQ(row.fuboExp->lvText->Owner().ActiveSelf(), owned);
        EXPECT_EQ(row.supportImage->Owner().ActiveSelf(),
                  cases[i].view == UIPuzzleMember::View::Support);
        EXPECT_EQ(row.unacquiredImage->Owner().ActiveSelf(),
                  cases[i].view == UIPuzzleMember::View::NotOwned);
        EXPECT_FALSE(row.charaCardUsePoint->Owner().ActiveSelf());
    }
    EXPECT_EQ(Row(list, 0).fuboExp->lvText->GetText(), "6");
    // The level 6 entry starts at 40 percent, so the gauge opens at 0.4.
    EXPECT_FLOAT_EQ(Row(list, 0).fuboExp->expGauge->FillAmount(), 0.4f);

    // The rows without a gauge end their tasks at once: the whole run is the owned row's fill.
    LoadChecker running;
    list->StartTask(list->PlayFuboExpAnimation(&running));
    int frames = 0;
    // The bound of 600 frames keeps a fill that never ends from hanging the test; the expectation
    // after the loop tells the two outcomes apart.
    while (!running.IsFinish() && frames < 600) {
        h.StepFrames(1);
        ++frames;
    }
    EXPECT_TRUE(running.IsFinish());
    // After the fill the row shows its highest entry, level 7 with score 700.
    EXPECT_EQ(Row(list, 0).fuboExp->lvText->GetText(), "7");
    EXPECT_EQ(Row(list, 0).scoreText->GetText(), "700");
}

TEST_F(ResultMemberListTest, ThreeLevelsTickThreeTimesWithOneGlowAndOneVoiceOfTheMainCard) {
    // Both rows climb the same three levels, but only the first is the main card. That separates
    // what happens per row from what the main card alone does: six level sounds and two gauge
    // sounds, but one voice.
    std::vector<MemberData> members = {ThreeLevels(kMain), ThreeLevels("3001")};
    UIPuzzleMemberList* list = Make(members, UsePoints(kMain));
    UIPuzzleMember& main = Row(list, 0);
    EXPECT_TRUE(main.IsMainFubo());
    EXPECT_FALSE(Row(list, 1).IsMainFubo());
    EXPECT_EQ(main.fuboExp->getExpText->GetText(), "+50EXP");
    UIFuboLevelUpEffect& effect = *main.fuboExp->levelUpEffect;
    EXPECT_FALSE(effect.glowAnimationPlayer->Owner().ActiveSelf());

    // Drops the sounds of the setup, so the counts below belong to the run alone.
    Backend().ClearEvents();
    LoadChecker running;
    list->StartTask(list->PlayFuboExpAnimation(&running));
    // Both lists start with the opening values and grow when the level text changes, so a level
    // skipped or shown twice would alter the sequence. The score is read in the same frame as the
    // level, which ties 200 to level 6.
    std::vector<std::string> levels{main.fuboExp->lvText->GetText()};
    std::vector<std::string> scores{main.scoreText->GetText()};
    bool glowRestarted = false;
    for (int frame = 0; frame < 600 && !running.IsFinish(); ++frame) {
        h.StepFrames(1);
        if (levels.back() != main.fuboExp->lvText->GetText()) {
            levels.push_back(main.fuboExp->lvText->GetText());
            scores.push_back(main.scoreText->GetText());
            // Two entries mean the first level-up has just shown, so this holds from the second
            // one on.
            if (levels.size() > 2) {
                // Past the first level the glow has ended and is never started again, while
                // the level-up text restarts at each level.
                glowRestarted |= effect.glowAnimationPlayer->IsPlay();
                EXPECT_TRUE(effect.lvUpTextAnimationPlayer->IsPlay());
            }
        }
        // With four levels listed the last one is showing, and below 0.3 its fill is still
        // running. All six ticks must have sounded by then, so they come with the levels and are
        // not saved up for the end.
        if (levels.size() == 4 && main.fuboExp->Fill() < 0.3f) {
            EXPECT_EQ(StartsOf("zvl_se_menu_lv_up"), 6) << "three per row";
        }
    }
    EXPECT_TRUE(running.IsFinish());
    EXPECT_EQ(levels, (std::vector<std::string>{"5", "6", "7", "8"}));
    EXPECT_EQ(scores, (std::vector<std::string>{"100", "200", "300", "400"}));
    EXPECT_FALSE(glowRestarted);
    EXPECT_EQ(StartsOf("zvl_se_menu_lv_up"), 6);
    EXPECT_EQ(Voices(), 1) << "the main card speaks at its first level only";
    EXPECT_EQ(StartsOf("zvl_se_common_gaugeup"), 2);
    EXPECT_EQ(StopsOf(kGaugeSheet), 2);
    EXPECT_FLOAT_EQ(main.fuboExp->Fill(), 0.3f);
    // The result spans the whole climb, from the first entry's score of 100 to the last entry's
    // 400, and does not go level by level.
    EXPECT_EQ(effect.beforeScoreText->GetText(), "100");
    EXPECT_EQ(effect.afterScoreText->GetText(), "400");
    EXPECT_TRUE(effect.scoreAnimationPlayer->Owner().ActiveSelf()) << "the result played";
}

TEST_F(ResultMemberListTest, ASkipMidFillShowsTheEndAtOnceWithOneEffect) {
    // The first entry has 80 percent of the gauge to fill, so ten frames leave the row well inside
    // level 5 when the skip comes.
    std::vector<MemberData> members = {
        Member(kMain, {Entry(5, 100, 20, 100), Entry(6, 200, 0, 100), Entry(7, 300, 0, 60)})};
    UIPuzzleMemberList* list = Make(members, UsePoints(kMain));
    UIPuzzleMember& main = Row(list, 0);
    UIFuboLevelUpEffect& effect = *main.fuboExp->levelUpEffect;
    Backend().ClearEvents();
    LoadChecker running;
    list->StartTask(list->PlayFuboExpAnimation(&running));
    h.StepFrames(10);
    EXPECT_EQ(main.fuboExp->lvText->GetText(), "5") << "no level shown yet";
    list->SkipAnimation();
    h.StepFrames(2);
    // The skip jumps over level 6 straight to the last entry: level 7, a gauge of 0.6 and a score
    // of 300.
    EXPECT_EQ(main.fuboExp->lvText->GetText(), "7");
    EXPECT_FLOAT_EQ(main.fuboExp->Fill(), 0.6f);
    EXPECT_EQ(main.scoreText->GetText(), "300");
    EXPECT_TRUE(effect.glowAnimationPlayer->Owner().ActiveSelf()) << "the first level's glow";
    EXPECT_TRUE(effect.lvUpTextAnimationPlayer->IsPlay());
    EXPECT_EQ(StartsOf("zvl_se_menu_lv_up"), 0) << "a skip ticks no level";
    // The looping gauge sound has to be stopped by the skip too, exactly once.
    EXPECT_EQ(StopsOf(kGaugeSheet), 1);
    // The voice belongs to the first level-up, which the skip jumped over, yet it is still spoken
    // once.
    EXPECT_EQ(Voices(), 1);
    // The 0.8 s score result follows, skipped too by the same tap.
    int frames = 0;
    while (!running.IsFinish() && frames < 60) {
        h.StepFrames(1);
        ++frames;
    }
    EXPECT_LT(frames, 12) << "the tap also skips the level-up result";
}

TEST_F(ResultMemberListTest, TheCapMarkerFollowsTheCapBeforeAndAfterTheFill) {
    struct Case {
        const char* name;
        MemberData member;
        bool isMaxLevel;
        bool before;
        bool after;
    };
    // With a cap of 10, a row at level 10 shows the marker from the start, and one going from 9 to
    // 10 shows it only after the fill. The last row is also at level 10 but flagged as the highest
    // cap, which changes the marker's contents and not when it appears.
    std::vector<Case> cases = {
        {"at its cap from the start", Member("4001", {Entry(10, 10, 30, 40)}, false, 10), false,
         true, true},
        {"reaching its cap",
         Member("4002", {Entry(9, 10, 90, 100), Entry(10, 20, 0, 5)}, false, 10), false, false,
         true},
        {"below its cap", Member("4003", {Entry(3, 10, 10, 20)}, false, 10), false, false, false},
        {"at the highest cap", Member("4004", {Entry(10, 10, 30, 40)}, false, 10), true, true,
         true},
    };
    std::vector<MemberData> members;
    for (Case& c : cases) {
        // Set before the copy into members; a change to the case afterwards would not reach the
        // list.
        c.member.isMaxLevel = c.isMaxLevel;
        members.push_back(c.member);
    }
    UIPuzzleMemberList* list = Make(members);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(Row(list, i).fuboExp->fuboExpLock->Owner().ActiveSelf(), cases[i].before);
    }
    LoadChecker running;
    list->StartTask(list->PlayFuboExpAnimation(&running));
    // The fills here are short, the longest covering 10 + 5 percent of a gauge over two levels, so
    // 120 frames are plenty. The assertion stops the test before it reads rows still in motion.
    h.StepFrames(120);
    ASSERT_TRUE(running.IsFinish());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        UIFuboExpLock& lock = *Row(list, i).fuboExp->fuboExpLock;
        EXPECT_EQ(lock.Owner().ActiveSelf(), cases[i].after);
        // The flag picks one of two contents, so one is on and the other off. ActiveSelf is an
        // object's own switch: the row below its cap hides the whole marker, yet its unLockRoot
        // still reads as active.
        EXPECT_EQ(lock.maxLevelRoot->ActiveSelf(), cases[i].isMaxLevel);
        EXPECT_EQ(lock.unLockRoot->ActiveSelf(), !cases[i].isMaxLevel);
    }
}

TEST_F(ResultMemberListTest, AFillWithinOneLevelShowsNoLevelUpResult) {
    std::vector<MemberData> members = {Member("5001", {Entry(4, 10, 20, 50)})};
    UIPuzzleMemberList* list = Make(members);
    UIPuzzleMember& row = Row(list, 0);
    Backend().ClearEvents();
    LoadChecker running;
    list->StartTask(list->PlayFuboExpAnimation(&running));
    // Nine frames land inside the fill, so the gauge must lie strictly between its ends of 0.2 and
    // 0.5. This shows that it moves gradually and does not jump to the end.
    h.StepFrames(9);
    EXPECT_GT(row.fuboExp->Fill(), 0.2f);
    EXPECT_LT(row.fuboExp->Fill(), 0.5f);
    h.StepFrames(20);
    EXPECT_TRUE(running.IsFinish());
    EXPECT_FLOAT_EQ(row.fuboExp->Fill(), 0.5f);
    EXPECT_EQ(row.fuboExp->lvText->GetText(), "4");
    // The result needs a level change, and a single entry has none, so its player must stay hidden
    // after the fill.
    EXPECT_FALSE(row.fuboExp->levelUpEffect->scoreAnimationPlayer->Owner().ActiveSelf());
    EXPECT_EQ(StartsOf("zvl_se_menu_lv_up"), 0);
}

TEST_F(ResultMemberListTest, AnEmptyPartyEndsBothTasksAfterOneWait) {
    std::vector<MemberData> none;
    UIPuzzleMemberList* list = Make(none);
    // Each task has its own checker, so one ending cannot hide that the other is still waiting.
    LoadChecker gauges;
    LoadChecker usePoints;
    list->StartTask(list->PlayFuboExpAnimation(&gauges));
    list->StartTask(list->PlayCharaCardUsePointAnimation(&usePoints));
    // Read before a frame is stepped: even with no rows the tasks do not end inside StartTask, so
    // a caller has to let frames pass before it sees them finish.
    EXPECT_FALSE(gauges.IsFinish());
    h.StepFrames(3);
    EXPECT_TRUE(gauges.IsFinish());
    EXPECT_TRUE(usePoints.IsFinish());
}

}  // namespace
}  // namespace Zavel::Scenes::Common::PuzzleResult::UIComponents

namespace Zavel::Scenes::Common::PuzzleResult::UIComponents {
namespace {

// A row's figures each keep their own place: the level, the experience gained, the cap mark,
// the score and the level-up score change never lie over one another.
TEST_F(ResultMemberListTest, ARowsFiguresDoNotOverlap) {
    std::vector<MemberData> members = {ThreeLevels(kMain)};
    // The list was built under the fixture's canvas, so the row stays valid after Make's pointer
    // is dropped.
    UIPuzzleMember& row = Row(Make(members), 0);
    UIFuboExp& exp = *row.fuboExp;
    // Eight parts make 28 pairs, and starting j at i + 1 compares each pair once. The names serve
    // the failure message. The cap mark is checked although this row, at level 5 under a cap of
    // 50, does not show it.
    const std::vector<std::pair<const char*, engine::SceneObject*>> parts{
        {"level mark", &exp.lvIcon->Owner()},
        {"level", &exp.lvText->Owner()},
        {"experience", &exp.getExpText->Owner()},
        {"cap mark", &exp.fuboExpLock->Owner()},
        {"gauge", &exp.expGaugeBase->Owner()},
        {"score", &row.scoreText->Owner()},
        {"score before", &exp.levelUpEffect->beforeScoreText->Owner()},
        {"score after", &exp.levelUpEffect->afterScoreText->Owner()},
    };
    const auto rect = [](engine::SceneObject& object) {
        return engine::RectTransform::Of(object).WorldCorners();
    };
    for (std::size_t i = 0; i < parts.size(); ++i) {
        for (std::size_t j = i + 1; j < parts.size(); ++j) {
            const auto a = rect(*parts[i].second);
            const auto b = rect(*parts[j].second);
            // Corner 0 holds the lower values and corner 2 the higher ones, and the rectangles
            // overlap only if they do so on both axes. The comparisons are strict, so touching
            // edges pass: spans 0 to 10 and 10 to 20 fail the test 10 < 10.
            const bool overlap =
                a[0].x < b[2].x && b[0].x < a[2].x && a[0].y < b[2].y && b[0].y < a[2].y;
            EXPECT_FALSE(overlap) << parts[i].first << " over " << parts[j].first;
        }
    }
}

}  // namespace
}  // namespace Zavel::Scenes::Common::PuzzleResult::UIComponents
