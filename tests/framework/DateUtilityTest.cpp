/*
 * Checks DateUtility's clock, its wording of a last play and its date formats. The first test sets
 * the server offset, moves the harness clock, then words elapsed times against the resulting
 * Now(). The second puts one instant through a table of named formats. Both merge their texts into
 * the message master before formatting, since words and patterns are read from there.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Common/Master/MasterManager.h"
#include "Scenes/Common/Utility/DateUtility.h"
#include "engine/testing/harness.h"

using Zavel::Scenes::Common::Utility::DateUtility;

namespace {

TEST(DateUtility, FollowsTheServerClockAndWordsTheLastPlayByBucket) {
    engine::testing::Harness h;
    const std::int64_t device = h.GetClock().WallUnixMilliseconds();
    DateUtility::UpdateTimeSpan(DateUtility::DateTime::FromUnixMilliseconds(device));
    EXPECT_EQ(DateUtility::Now().UnixMilliseconds(), device) << "no offset: the device clock";
    // The offset is a difference, so server time runs on with the device clock: 90,000 ms ahead
    // plus 10 s advanced makes 100,000 ms.
    DateUtility::UpdateTimeSpan(DateUtility::DateTime::FromUnixMilliseconds(device + 90'000));
    h.GetClock().Advance(10);
    EXPECT_EQ(DateUtility::Now().UnixMilliseconds(), device + 100'000);

    Zavel::Common::Json::OrderedMap<std::string, std::string> texts;
    texts.Set("G_system_playtime_count_001", "{0}分前");
    texts.Set("G_system_playtime_count_002", "{0}時間前");
    texts.Set("G_system_playtime_count_003", "{0}日前");
    Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster(texts);
    struct Case {
        std::int64_t elapsedSeconds;
        const char* expected;
    };
    const std::int64_t now = DateUtility::Now().UnixMilliseconds();
    // A bucket includes its upper limit: 300 s still reads 5 minutes, 301 s reads 10. Likewise 61
    // minutes reads 3 hours, 45 days stays at 30 days, and a play 60 s in the future gets the
    // smallest bucket.
    for (Case c :
         {Case{-60, "5分前"}, Case{300, "5分前"}, Case{301, "10分前"}, Case{61 * 60, "3時間前"},
          Case{2 * 86400 + 60, "3日前"}, Case{45 * 86400, "30日前"}}) {
        SCOPED_TRACE(c.elapsedSeconds);
        EXPECT_EQ(DateUtility::ToFormattedLastPlayTime(
                      DateUtility::DateTime::FromUnixMilliseconds(now - c.elapsedSeconds * 1000)),
                  c.expected);
    }
    // The offset is static and outlives this harness, so it goes back to zero for later tests.
    DateUtility::UpdateTimeSpan(
        DateUtility::DateTime::FromUnixMilliseconds(h.GetClock().WallUnixMilliseconds()));
}

// Every named format takes its pattern from the message master, so a changed text shows at once.
TEST(DateUtility, FormatsByTheMessageMastersPatterns) {
    using Format = std::string (*)(DateUtility::DateTime);
    // Single letters drop the leading zero: M and H give 1 and 4 where MM and HH give 01 and 04.
    const struct {
        const char* id;
        const char* pattern;
        Format format;
        const char* expected;
    } cases[] = {
        {"G_system_datetime_format_yyyyMMdd", "yyyy/MM/dd", &DateUtility::ToString_yyyyMMdd,
         "2027/01/03"},
        {"G_system_datetime_format_yyyyMMdd_HHmm", "yyyy年M月d日 H:mm",
         &DateUtility::ToString_yyyyMMddHHmm, "2027年1月3日 4:05"},
        {"G_system_datetime_format_yyyyMMdd_HHmmss", "yyyy/MM/dd HH:mm:ss",
         &DateUtility::ToString_yyyyMMddHHmmss, "2027/01/03 04:05:06"},
        {"G_system_datetime_format_MMdd", "MM/dd", &DateUtility::ToString_MMdd, "01/03"},
        {"G_system_datetime_format_MMdd_HHmm", "MM/dd HH:mm", &DateUtility::ToString_MMddHHmm,
         "01/03 04:05"},
        {"G_system_datetime_format_MMdd_HHmmss", "MM/dd HH:mm:ss",
         &DateUtility::ToString_MMddHHmmss, "01/03 04:05:06"},
        {"G_system_datetime_format_MMdd_ddd", "M/d(ddd) dddd", &DateUtility::ToString_MMdd_ddd,
         "1/3(日) 日曜日"},
    };
    Zavel::Common::Json::OrderedMap<std::string, std::string> texts;
    for (const auto& c : cases) {
        texts.Set(c.id, c.pattern);
    }
    Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster(texts);
    const auto when = *DateUtility::DateTime::Parse("2027-01-03T04:05:06Z");
    for (const auto& c : cases) {
        EXPECT_EQ(c.format(when), c.expected) << c.id;
    }
    // A Saturday and a Monday either side of the month's turn.
    EXPECT_EQ(DateUtility::Format(*DateUtility::DateTime::Parse("2027-01-30T00:00:00Z"), "ddd"),
              "土");
    // One second before midnight UTC is still Monday; a shift to a zone ahead of UTC would give
    // Tuesday.
    EXPECT_EQ(DateUtility::Format(*DateUtility::DateTime::Parse("2027-02-01T23:59:59Z"), "ddd"),
              "月");
}

}  // namespace
