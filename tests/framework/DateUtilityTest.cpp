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
    for (Case c :
         {Case{-60, "5分前"}, Case{300, "5分前"}, Case{301, "10分前"}, Case{61 * 60, "3時間前"},
          Case{2 * 86400 + 60, "3日前"}, Case{45 * 86400, "30日前"}}) {
        SCOPED_TRACE(c.elapsedSeconds);
        EXPECT_EQ(DateUtility::ToFormattedLastPlayTime(
                      DateUtility::DateTime::FromUnixMilliseconds(now - c.elapsedSeconds * 1000)),
                  c.expected);
    }
    DateUtility::UpdateTimeSpan(
        DateUtility::DateTime::FromUnixMilliseconds(h.GetClock().WallUnixMilliseconds()));
}

}  // namespace
