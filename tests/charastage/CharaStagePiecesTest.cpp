// The character stage's pieces as tables: the footer's stamina clock and what the footer built
// from the app's template shows of it, the missions the masses show, the after-play packs of a
// board answer, and the card buttons of the select scene built from the app's own template.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "Common/Error/ServerLog.h"
#include "Common/Master/MasterManager.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/StagecharaFooter/StagecharaStaminaClock.h"
#include "Scenes/Common/StagecharaFooter/UIStagecharaFooter.h"
#include "Scenes/Common/Utility/DateUtility.h"
#include "Scenes/StagecharaSelectStage/UIStagecharaCharaCardButton.h"
#include "Scenes/StagecharaStage/DataPack/StagecharaAnimationPack.h"
#include "Scenes/StagecharaStage/Mission/StagecharaMission.h"
#include "Scenes/StagecharaStage/StagecharaTemplates.h"
#include "engine/core/scene_object.h"
#include "engine/testing/harness.h"
#include "tests/common/ServerLogCapture.h"

namespace Zavel::Scenes::StagecharaStage {
namespace {

namespace Data = Zavel::Common::Network::Http::Protocol::Data;
using Common::StagecharaFooter::StagecharaStaminaClock;
using Data::MassStateType;
using Data::MissionConditionType;
using Data::MissionId;
using Data::MissionType;
using DataPack::AnimationType;
using Mission::StagecharaMission;

// CatchUp has to land where a point-by-point recovery would. With 2 points, one due at 1000, 100
// seconds a point and the time at 1250, the points of 1000, 1100 and 1200 are due, which gives 5
// points and the next one at 1300.
TEST(StagecharaStaminaClockTest, CatchesUpInOneStepAndStopsPastTheMaximum) {
    // With one second a point and the first due at 1, a billion seconds bring a billion points,
    // still below this maximum of 2147483647, so the clock keeps running and the next is due at
    // 1000000001.
    constexpr std::int32_t kHuge = std::numeric_limits<std::int32_t>::max();
    const struct {
        const char* name;
        // In order: the points held, the time the next one is due, the seconds each takes and the
        // maximum.
        StagecharaStaminaClock before;
        std::int64_t now;
        std::int32_t qty;
        // An update time of 0 means that no recovery is pending. Reaching the maximum does not set
        // it at once: 9 of 10 at 1000 becomes 10 with 1100 still due, and only the catch-up at
        // 1100 adds nothing and puts 0 there.
        std::int64_t updateTime;
    } cases[] = {
        {"no recovery pending", {7, 0, 100, 10}, 5000, 7, 0},
        {"not due yet", {7, 1001, 100, 10}, 1000, 7, 1001},
        {"due now", {7, 1000, 100, 10}, 1000, 8, 1100},
        {"three intervals behind", {2, 1000, 100, 10}, 1250, 5, 1300},
        {"exactly to the maximum starts one more", {9, 1000, 100, 10}, 1000, 10, 1100},
        {"past the maximum stops", {10, 1100, 100, 10}, 1100, 10, 0},
        {"far behind stops at the maximum", {1, 1000, 100, 10}, 1000000, 10, 0},
        {"an interval of 0 fills and stops", {3, 1000, 0, 10}, 1000, 10, 0},
        {"a negative interval fills and stops", {3, 1000, -5, 10}, 2000, 10, 0},
        {"a huge maximum, a billion due", {0, 1, 1, kHuge}, 1000000000, 1000000000, 1000000001},
    };
    for (const auto& c : cases) {
        // CatchUp changes the clock in place, so each row works on a copy of its constant start
        // value.
        StagecharaStaminaClock clock = c.before;
        clock.CatchUp(c.now);
        EXPECT_EQ(clock.staminaQty, c.qty) << c.name;
        EXPECT_EQ(clock.staminaUpdateTime, c.updateTime) << c.name;
        // A stopped clock has an update time of 0, far before now, so a plain subtraction would be
        // negative here.
        EXPECT_GE(clock.Remaining(c.now), 0) << c.name;
    }
    // No CatchUp runs on this clock, so the three calls show Remaining alone: 4725 - 1000 is 3725,
    // 4725 - 4666 is 59, and a due time already past gives 0 and not -4275.
    StagecharaStaminaClock clock{1, 4725, 1800, 5};
    EXPECT_EQ(clock.Remaining(1000), 3725);
    EXPECT_EQ(clock.Remaining(4666), 59);
    EXPECT_EQ(clock.Remaining(9000), 0);
}

TEST(StagecharaFooterTest, ShowsAtMostFiveIconsAndTheMinutesAndSecondsLeft) {
    engine::testing::Harness harness;
    // The templates have to be registered before the loop asks for the footer's by its asset path.
    RegisterStagecharaTemplates(harness.GetRuntime().Templates());
    // The time's text takes its shape from this message, with the minutes in the first place and
    // the seconds in the second, each padded to two digits.
    Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster(
        {{"G_Cstage_Stamina_0001", "{0}:{1}"}});
    using Footer = Common::StagecharaFooter::UIStagecharaFooter;
    // The footer reads the device's clock at its set-up; the harness's clock stands still.
    const std::int64_t kNow = Common::Utility::DateUtility::Now().UnixMilliseconds() / 1000;
    // Every due time is either 0 or later than kNow, so no point is added on the way and the icons
    // follow the quantity given. The first row's 3725 seconds are 1 hour, 2 minutes and 5 seconds;
    // the text has no place for the hour and reads 02:05.
    const struct {
        const char* name;
        std::int32_t qty;
        std::int64_t updateTime;
        std::int32_t max;
        // The icons stop at five even when more points are held, as with 7 of 10.
        int icons;
        const char* text;
    } cases[] = {
        {"7 of 10 shows five", 7, kNow + 3725, 10, 5, "02:05"},
        {"no recovery pending", 5, 0, 5, 5, "00:00"},
        {"59 seconds left", 2, kNow + 59, 5, 2, "00:59"},
        {"none left", 0, kNow + 600, 5, 0, "10:00"},
    };
    for (const auto& c : cases) {
        auto* footer =
            harness.GetRuntime().Templates().Instantiate<Footer>(Common::Dialog::AssetPath(
                Common::Dialog::AssetBundleItem::
                    Scenes__StageChara__CharaFooter__UITemplates__CharaStageFrame));
        ASSERT_NE(footer, nullptr);
        // The 1800 is the seconds a point takes; it stands between the due time and the maximum,
        // as in the clock itself.
        footer->Initialize(true, "chara_card_001_01", c.qty, c.updateTime, 1800, c.max, {}, {});
        footer->UpdateStamina(kNow);
        EXPECT_EQ(footer->ShownStaminaIcons(), c.icons) << c.name;
        EXPECT_EQ(footer->RemainTimeText(), c.text) << c.name;
        // Each row sets up a footer of its own, so no icon count or text carries over from the row
        // before.
        engine::SceneObject::Destroy(&footer->Owner());
    }
}

// Builds the smallest mass record a mission can be made from. Each condition lists its type, the
// normal target, the easy target and the record so far; the targets are strings, as the server
// sends them.
Data::StagecharaMassResVo MassOf(MissionId id, MissionType type,
                                 std::vector<Data::StagecharaMassMissionConditionResVo> conditions,
                                 bool isEasy = false) {
    Data::StagecharaMassResVo mass;
    mass.massId = "mass_x";
    mass.missionId = id;
    mass.missionType = type;
    mass.isEasy = isEasy;
    // The map has to exist before it can be filled. With no conditions it stays present but empty.
    mass.massMissionConditionResVoMap.emplace();
    for (auto& condition : conditions) {
        // The key is the condition's own type, which is how a mission finds the condition it
        // needs.
        mass.massMissionConditionResVoMap->Set(condition.conditionType, condition);
    }
    return mass;
}

// Gives each mission test a fresh server log, its messages and a capture of what gets reported.
// The capture is a member, so it is constructed before the constructor's body resets the log and
// destroyed after the destructor's body has reset it again.
class StagecharaMissionTest : public ::testing::Test {
protected:
    StagecharaMissionTest() {
        Zavel::Common::Error::ServerLog::Reset();
        // Each sentence is worded differently, so the text a mission returns shows which message
        // it picked. The last entry is a card's name, reached through its key.
        Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster({
            {"G_Cstage_Mission_0002", "one {0}"},
            {"G_Cstage_Mission_0003", "total {0}"},
            {"G_Cstage_Mission_0005", "total score {0}"},
            {"G_Cstage_Mission_0006", "score {0}"},
            {"G_Cstage_Mission_0015", "size {0} erase {1}"},
            {"G_Cstage_Mission_0019", "{0} points {1}"},
            {"card_name_x", "Akane"},
        });
    }
    ~StagecharaMissionTest() override { Zavel::Common::Error::ServerLog::Reset(); }

    Zavel::TestSupport::ServerLogCapture reports;
};

// The same mission can read differently by its type: a total score of one play gives "score 1200",
// while over all plays it begins with "total score". Fever likewise takes "total" for total play
// and "one" for the use-point type.
TEST_F(StagecharaMissionTest, TargetsRecordsAndSentencesFollowTheRecord) {
    const struct {
        const char* name;
        Data::StagecharaMassResVo mass;
        // Where a mission has two conditions, the meter follows the erase total and the size
        // appears only in the sentence: in easy mode 5 of 10 are erased, with size 4.
        std::int64_t target;
        std::int64_t record;
        const char* sentence;
        // The fill is the record over the target, held to 1: 300 of 1200 is 0.25, and 5 of 3 is 1
        // and not 1.67. A target of 0 or below counts as met, which also keeps the division away
        // from 0.
        float fill;
    } cases[] = {
        {"targets shown as sent",
         MassOf(MissionId::mission_totalScore, MissionType::onePlay,
                {{MissionConditionType::totalScore, "1200", "600", 300}}),
         1200, 300, "score 1200", 0.25f},
        {"easy target and sentence",
         MassOf(MissionId::mission_totalScore, MissionType::onePlay,
                {{MissionConditionType::totalScore, "1200", "600", 300}}, true),
         600, 300, "score 600", 0.5f},
        {"total-play sentence",
         MassOf(MissionId::mission_fever, MissionType::totalPlay,
                {{MissionConditionType::fever, "3", "1", 5}}),
         3, 5, "total 3", 1.0f},
        {"other kinds' sentence",
         MassOf(MissionId::mission_fever, MissionType::usePoint,
                {{MissionConditionType::fever, "3", "1", 0}}),
         3, 0, "one 3", 0.0f},
        {"both targets follow easy mode",
         MassOf(MissionId::mission_fuboEraseTotalSize, MissionType::onePlay,
                {{MissionConditionType::fuboUpperSize, "5", "4", 0},
                 {MissionConditionType::fuboEraseTotalSize, "20", "10", 5}},
                true),
         10, 5, "size 4 erase 10", 0.5f},
        {"the card's name first",
         MassOf(MissionId::mission_needUsePoint, MissionType::totalPlay,
                {{MissionConditionType::needUsePoint, "500", "250", 100}}),
         500, 100, "Akane points 500", 0.2f},
        {"a target of 0 is met already",
         MassOf(MissionId::mission_totalScore, MissionType::totalPlay,
                {{MissionConditionType::totalScore, "0", "0", 0}}),
         0, 0, "total score 0", 1.0f},
        {"a negative target is met already",
         MassOf(MissionId::mission_totalScore, MissionType::totalPlay,
                {{MissionConditionType::totalScore, "-5", "-5", 3}}),
         -5, 3, "total score -5", 1.0f},
    };
    for (const auto& c : cases) {
        // The second argument is the key of the card's name and not the name itself; only the
        // need-use-point row shows it, as "Akane".
        const auto mission = StagecharaMission::Make(c.mass, "card_name_x");
        ASSERT_TRUE(mission) << c.name;
        EXPECT_EQ(mission->GetMeterMastValue(), c.target) << c.name;
        EXPECT_EQ(mission->GetRecord(), c.record) << c.name;
        EXPECT_EQ(mission->GetDescription(), c.sentence) << c.name;
        EXPECT_FLOAT_EQ(mission->FillAmount(), c.fill) << c.name;
    }
    // None of these records may leave a report, not even those with a target of 0 or below.
    EXPECT_TRUE(reports.reports.empty());
}

// Make answers with nothing in each of these rows, but only a mission id that has no class is
// reported. A missing condition or a target such as "12a" fails silently.
TEST_F(StagecharaMissionTest, BrokenRecordsGiveNoMissionAndAMissionWithoutClassOneReport) {
    const struct {
        const char* name;
        Data::StagecharaMassResVo mass;
    } cases[] = {
        {"no class", MassOf(MissionId::mission_chain, MissionType::onePlay,
                            {{MissionConditionType::chain, "3", "1", 0}})},
        {"no class again", MassOf(MissionId::mission_chain, MissionType::onePlay, {})},
        {"an id outside the list", MassOf(static_cast<MissionId>(42), MissionType::onePlay, {})},
        {"a missing condition", MassOf(MissionId::mission_getCoin, MissionType::onePlay,
                                       {{MissionConditionType::fever, "3", "1", 0}})},
        {"a target that is no number", MassOf(MissionId::mission_getCoin, MissionType::onePlay,
                                              {{MissionConditionType::getCoin, "12a", "1", 0}})},
        {"a missing second condition",
         MassOf(MissionId::mission_fuboEraseTotalSize, MissionType::onePlay,
                {{MissionConditionType::fuboEraseTotalSize, "20", "10", 5}})},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(StagecharaMission::Make(c.mass)) << c.name;
    }
    // Three rows have an id without a class, but the two mission_chain rows give the same message,
    // which is reported once. That is why the log is reset around each test: a message already
    // reported earlier would be missing here.
    ASSERT_EQ(reports.reports.size(), 2u) << "once per message";
    EXPECT_EQ(reports.reports[0].message, "no-controlled by mission id.[missionId=mission_chain].");
    // An id outside the list has no name to print, so the message carries its number.
    EXPECT_EQ(reports.reports[1].message, "no-controlled by mission id.[missionId=42].");
}

// Masses are given as id and state, lines as their id and the two masses they join. Both keep the
// order given, which the expected packs depend on.
DataPack::StagecharaBoardRecords Board(std::vector<std::pair<const char*, MassStateType>> masses,
                                       std::vector<std::array<const char*, 3>> lines) {
    DataPack::StagecharaBoardRecords board;
    for (const auto& [id, state] : masses) {
        Data::StagecharaMassResVo mass;
        mass.massId = id;
        mass.stateType = state;
        board.masses.push_back(mass);
    }
    // The ends are not checked against the masses, so a row can hold a line to a mass that the
    // board lacks.
    for (const auto& [id, first, second] : lines) {
        board.lines.push_back({id, true, first, second});
    }
    return board;
}

// Each mass waiting to clear gives its clearing, then for each neighbour waiting to open that
// neighbour's opening and the line between them. Nothing is merged: b between a and c opens once
// for each. A waiting neighbour of a mass that is merely open gives nothing.
TEST(StagecharaAnimationPackTest, PacksFollowTheAnswerAsItIs) {
    using S = MassStateType;
    using P = DataPack::StagecharaAnimationPack;
    const struct {
        const char* name;
        DataPack::StagecharaBoardRecords board;
        std::vector<P> packs;
    } cases[] = {
        {"a cleared mass, one neighbour to open and one closed",
         Board({{"a", S::waitClearAnimation}, {"b", S::waitOpenAnimation}, {"c", S::close}},
               {{"ab", "a", "b"}, {"ca", "c", "a"}}),
         {{AnimationType::massClear, "a"},
          {AnimationType::massOpen, "b"},
          {AnimationType::lineActive, "ab"}}},
        {"a waiting mass between two cleared ones opens twice",
         Board({{"a", S::waitClearAnimation},
                {"b", S::waitOpenAnimation},
                {"c", S::waitClearAnimation}},
               {{"ab", "a", "b"}, {"bc", "b", "c"}}),
         {{AnimationType::massClear, "a"},
          {AnimationType::massOpen, "b"},
          {AnimationType::lineActive, "ab"},
          {AnimationType::massClear, "c"},
          {AnimationType::massOpen, "b"},
          {AnimationType::lineActive, "bc"}}},
        {"an open neighbour gives only the clearing",
         Board({{"a", S::waitClearAnimation}, {"b", S::open}}, {{"ab", "a", "b"}}),
         {{AnimationType::massClear, "a"}}},
        {"nothing waits",
         Board({{"a", S::open}, {"b", S::waitOpenAnimation}}, {{"ab", "a", "b"}}),
         {}},
        {"a line to a mass not on the board",
         Board({{"a", S::waitClearAnimation}}, {{"ax", "a", "x"}}),
         {{AnimationType::massClear, "a"}}},
    };
    for (const auto& c : cases) {
        // The index is built from the same board it is then used with, since it stands for that
        // board's lines.
        const auto index = DataPack::BuildLineIndex(c.board);
        // The vectors are compared element by element, so a right set of packs in the wrong order
        // fails too.
        EXPECT_EQ(DataPack::BuildAnimationPacks(c.board, index), c.packs) << c.name;
    }
}

TEST(StagecharaCardButtonTest, EachCardShowsWhyItOpensOrNot) {
    engine::testing::Harness harness;
    RegisterStagecharaTemplates(harness.GetRuntime().Templates());
    Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster(
        {{"G_Cstage_Progress_0001", "{0}/{1}"}});
    using Button = StagecharaSelectStage::UIStagecharaCharaCardButton;
    const struct {
        // The rows that cannot be entered differ in their last three values: true, true, 1500
        // gives the lock and the intimacy text; false, true, 0 gives the gacha text and button;
        // false, false, 0 gives neither.
        const char* name;
        Data::StagecharaCharaCardResData card;
        // Progress is shown only for the card that can be entered, 2 of 5 as "2/5"; the others
        // stay empty although they carry 0 and 1.
        const char* clear;
        // The first Japanese text says that the card can be unlocked at intimacy 1500, the number
        // being the card's last value; the second says that it can be got from the gacha.
        const char* condition;
        bool lock;
        bool gacha;
    } cases[] = {
        {"enterable", {"c1", 1, true, false, 2, 5, true, false, 0}, "2/5", "", false, false},
        {"owned, locked by intimacy",
         {"c2", 1, false, false, 0, 1, true, true, 1500},
         "",
         "親密度1500で解放できます",
         true,
         false},
        {"from the gacha",
         {"c3", 1, false, false, 0, 1, false, true, 0},
         "",
         "ガチャから入手できます",
         false,
         true},
        {"neither", {"c4", 1, false, false, 0, 1, false, false, 0}, "", "", false, false},
    };
    for (const auto& c : cases) {
        auto* button =
            harness.GetRuntime().Templates().Instantiate<Button>(Common::Dialog::AssetPath(
                Common::Dialog::AssetBundleItem::
                    Scenes__StageChara__CharaSelect__UITemplates__BtnStageSelect));
        // A failed instantiation ends the test here, before the pointer is used.
        ASSERT_NE(button, nullptr);
        button->UpdateContent({c.card, nullptr, nullptr});
        EXPECT_EQ(button->ClearValueText(), c.clear) << c.name;
        EXPECT_EQ(button->OpenConditionText(), c.condition) << c.name;
        EXPECT_EQ(button->IsLockIconShown(), c.lock) << c.name;
        EXPECT_EQ(button->IsGachaButtonShown(), c.gacha) << c.name;
        // The next row gets a new button, so an icon or text it fails to set cannot be left over
        // from this one.
        engine::SceneObject::Destroy(&button->Owner());
    }
}

}  // namespace
}  // namespace Zavel::Scenes::StagecharaStage
