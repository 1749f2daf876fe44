// A present row's time text: whole days, else whole hours, else minutes of what is left.
#include <gtest/gtest.h>

#include "Scenes/PresentBox/PresentItemModel.h"

namespace Zavel::Scenes::PresentBox {
namespace {

using Zavel::Common::Utility::DateTime;

// Each row's time left is added to a fixed now, and the text is compared as a pair of message key
// and number.
TEST(PresentPeriodTextTest, DaysThenHoursThenMinutesOfTheTimeLeft) {
    constexpr std::int64_t minute = 60'000;
    constexpr std::int64_t hour = 60 * minute;
    constexpr std::int64_t day = 24 * hour;
    const DateTime now = DateTime::FromUnixMilliseconds(1'800'000'000'000);
    struct Case {
        const char* what;
        std::optional<std::int64_t> left;
        PeriodText shown;
    };
    // The number is cut, not rounded: 2 days less a minute is 172'740'000 ms and shows 1 day.
    // Under a minute shows 0 minutes, a passed limit keeps its sign, and no limit has a key of its
    // own with no number.
    const Case cases[] = {
        {"2 d 3 h", 2 * day + 3 * hour, {"G_presentBox_due_001", 2}},
        {"1 d 23 h 59 min", 2 * day - minute, {"G_presentBox_due_001", 1}},
        {"exactly 1 h", hour, {"G_presentBox_due_002", 1}},
        {"23 h 59 min", day - minute, {"G_presentBox_due_002", 23}},
        {"59 min 59 s", hour - 1000, {"G_presentBox_due_003", 59}},
        {"59 s", 59'000, {"G_presentBox_due_003", 0}},
        {"exactly now", 0, {"G_presentBox_due_003", 0}},
        {"passed by 2 min", -2 * minute, {"G_presentBox_due_003", -2}},
        {"no limit", std::nullopt, {"G_presentBox_due_004", std::nullopt}},
    };
    for (const Case& c : cases) {
        // An empty `left` must stay an empty limit; taken as 0 it would become a limit of exactly
        // now and show 0 minutes.
        const std::optional<DateTime> limit =
            c.left ? std::optional(DateTime::FromUnixMilliseconds(now.UnixMilliseconds() + *c.left))
                   : std::nullopt;
        EXPECT_EQ(PresentPeriodText(limit, now), c.shown) << c.what;
    }
}

}  // namespace
}  // namespace Zavel::Scenes::PresentBox
