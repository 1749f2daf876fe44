/*
 * Feeds voice unlock words, badge texts and attribution events into the user records and checks
 * what comes back out. Records are filled through Update and read through their getters, while
 * entries they refuse are checked against the reports that ServerLogCapture collects. The
 * attribution tests install a lambda as the sink, send events and compare what reached it. That
 * sink is static and the lambdas refer to locals of the test, so each of these tests sets it back
 * to nullptr before it returns.
 */
#include "Common/User/UserManager.h"

#include <gtest/gtest.h>

#include "ServerLogCapture.h"
#include "tests/support/log_capture.h"

namespace Zavel::Common::User {
namespace {

using Data::BitFlag;
using Voice = Data::UserCharaCardVoiceData;
using Badge = Data::BadgeData::BadgeType;
using VoiceType = Voice::CharaCardVoiceType;

// The index wraps modulo 64. The word has bits 0, 5 and 63 set, so 64 reads bit 0, 69 reads bit 5,
// -1 reads bit 63 and -2 reads bit 62, which is clear.
TEST(BitFlag, OnlyTheLowSixBitsOfTheIndexCount) {
    // The top bit is shifted as unsigned and then cast, because 1 << 63 does not fit a signed
    // 64-bit value.
    const BitFlag flag(std::int64_t{1} | std::int64_t{1} << 5 | std::int64_t(1ULL << 63));
    struct Case {
        int index;
        bool on;
    };
    for (const Case& c : {Case{0, true}, Case{1, false}, Case{5, true}, Case{63, true},
                          Case{64, true}, Case{69, true}, Case{-1, true}, Case{-2, false}}) {
        EXPECT_EQ(flag.IsFlagOn(c.index), c.on) << c.index;
    }
    EXPECT_FALSE(BitFlag().IsFlagOn(0));
}

TEST(UserCharaCardVoiceData, KeepsTheLatestWordPerCardAndType) {
    Voice voices;
    voices.Update({Voice::Data("c1", VoiceType::title, {0b101, 0b111}),
                   Voice::Data("c1", VoiceType::lvup, {std::int64_t(1ULL << 63 | 1)}),
                   Voice::Data("c2", VoiceType::title, {0})});
    // Indexes 0 and 2 come from 0b101, the first word of the list; 0b111 would have added index 1.
    EXPECT_EQ(voices.GetUnlockIndexList("c1", VoiceType::title), (std::vector<std::int32_t>{0, 2}));
    // The sign bit counts as an ordinary flag, index 63.
    EXPECT_EQ(voices.GetUnlockIndexList("c1", VoiceType::lvup), (std::vector<std::int32_t>{0, 63}));
    // A word of 0 is a valid entry with nothing unlocked. It reads the same as a type or a card
    // that was not sent at all, as the next two checks show.
    EXPECT_TRUE(voices.GetUnlockIndexList("c2", VoiceType::title).empty());
    EXPECT_TRUE(voices.GetUnlockIndexList("c1", VoiceType::newget).empty());
    EXPECT_TRUE(voices.GetUnlockIndexList("c3", VoiceType::title).empty());
    voices.Update({Voice::Data("c1", VoiceType::title, {0b10})});
    // A new word replaces the old one. Merging 0b10 into 0b101 would have given 0, 1 and 2.
    EXPECT_EQ(voices.GetUnlockIndexList("c1", VoiceType::title), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(voices.GetUnlockIndexList("c1", VoiceType::lvup), (std::vector<std::int32_t>{0, 63}));
}

TEST(UserCharaCardVoiceData, EntryWithoutFlagsIsSkippedAndReportedOnce) {
    TestSupport::LogCapture logs;
    TestSupport::ServerLogCapture server;
    Voice voices;
    for (int i = 0; i < 2; ++i) {
        // The entry without flags stands first, so the title entry arrives only if the update goes
        // on past the bad one. The second round repeats the same fault and must add no report.
        voices.Update({Voice::Data("voice_empty", VoiceType::game_end, {}),
                       Voice::Data("voice_empty", VoiceType::title, {1})});
    }
    EXPECT_TRUE(voices.GetUnlockIndexList("voice_empty", VoiceType::game_end).empty());
    EXPECT_EQ(voices.GetUnlockIndexList("voice_empty", VoiceType::title),
              std::vector<std::int32_t>{0});
    ASSERT_EQ(server.reports.size(), 1u);
    EXPECT_EQ(server.reports[0].tag, Error::ServerLog::Request::Tag::NotHandleException);
    EXPECT_EQ(server.reports[0].message,
              "voice unlock entry without flags skipped: charaCardId=voice_empty "
              "voiceType=game_end");
}

TEST(BadgeData, UpdatesThePresentKindsOnly) {
    Data::BadgeData badges;
    badges.Update({{Badge::profile, "1"},
                   {Badge::presentbox, "2"},
                   {Badge::information, "3"},
                   {Badge::mission, "4"},
                   {Badge::friend_, "5"},
                   {Badge::collection, "6"}});
    // Kinds left out of an update keep their counts, a text of "0" does clear one, and spaces
    // around a number are accepted.
    badges.Update({{Badge::profile, "0"}, {Badge::friend_, " 9 "}});
    EXPECT_EQ(badges.profile(), 0);
    EXPECT_EQ(badges.presentbox(), 2);
    EXPECT_EQ(badges.information(), 3);
    EXPECT_EQ(badges.mission(), 4);
    EXPECT_EQ(badges.friend_(), 9);
    EXPECT_EQ(badges.collection(), 6);
}

TEST(BadgeData, BadTextKeepsTheOldCountAndIsReportedOnce) {
    TestSupport::LogCapture logs;
    TestSupport::ServerLogCapture server;
    Data::BadgeData badges;
    badges.Update({{Badge::mission, "4"}});
    // 2147483648 is one more than a 32-bit signed count can hold. The second "x" repeats a text
    // that was already reported.
    for (const char* bad : {"x", "2147483648", "1.5", "x"}) {
        badges.Update({{Badge::mission, bad}, {Badge::collection, "1"}});
        EXPECT_EQ(badges.mission(), 4) << bad;
        // A bad text spoils its own kind only; the other kind in the same update still takes its
        // value.
        EXPECT_EQ(badges.collection(), 1);
    }
    // Four bad texts give three reports, since "x" counts once.
    ASSERT_EQ(server.reports.size(), 3u);
    EXPECT_EQ(server.reports[0].message,
              "badge count is not a number, kept the old one: kind=mission text=x");
}

TEST(UserManager, ResetGivesEmptyRecordsAndKeepsTheAttributionSender) {
    std::vector<std::string> events;
    Event::UserEventForAttribution::SetSink(
        [&](std::string_view name, const std::map<std::string, std::string>&) {
            events.emplace_back(name);
        });
    // The manager lives for the process, so an earlier test may have initialised it already.
    auto& manager = UserManager::Instance();
    manager.UserEventForAttribution().Initialize();
    // Held across the reset: the old record must keep its 3 for whoever still has it, while the
    // manager hands out a different, empty one.
    auto oldBadges = manager.BadgeData();
    oldBadges->Update({{Badge::mission, "3"}});
    UserManager::Reset();
    EXPECT_EQ(oldBadges->mission(), 3);
    EXPECT_EQ(manager.BadgeData()->mission(), 0);
    EXPECT_NE(manager.BadgeData(), oldBadges);
    // No second Initialize after the reset, so this event gets through only if the sender kept its
    // state.
    manager.UserEventForAttribution().Login();
    EXPECT_EQ(events, std::vector<std::string>{"login"});
    Event::UserEventForAttribution::SetSink(nullptr);
}

TEST(UserEventForAttribution, EventsBeforeInitializeAreDroppedNotQueued) {
    std::vector<std::string> events;
    Event::UserEventForAttribution::SetSink(
        [&](std::string_view name, const std::map<std::string, std::string>&) {
            events.emplace_back(name);
        });
    // A sender of its own, because the manager's may already be initialised by another test.
    Event::UserEventForAttribution attribution;
    attribution.Purchase("p", 120);
    attribution.Initialize();
    attribution.Login();
    // Only the login is there, so the purchase was neither sent early nor replayed by Initialize.
    EXPECT_EQ(events, std::vector<std::string>{"login"});
    Event::UserEventForAttribution::SetSink(nullptr);
}

TEST(UserEventForAttribution, EventsCarryTheirValues) {
    std::map<std::string, std::string> values;
    Event::UserEventForAttribution::SetSink(
        [&](std::string_view, const std::map<std::string, std::string>& v) { values = v; });
    Event::UserEventForAttribution events;
    events.Initialize();
    events.Purchase("gem_120", 120);
    EXPECT_EQ(values, (std::map<std::string, std::string>{{"revenue", "120"},
                                                          {"content_id", "gem_120"},
                                                          {"content_type", "gem_120"},
                                                          {"currency", "JPY"}}));
    events.CompletedIntroduction();
    EXPECT_EQ(values, (std::map<std::string, std::string>{{"success", "completed"},
                                                          {"content_id", "introduction"}}));
    Event::UserEventForAttribution::SetSink(nullptr);
}

}  // namespace
}  // namespace Zavel::Common::User
