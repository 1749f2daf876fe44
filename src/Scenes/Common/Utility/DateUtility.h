#pragma once

#include <cstdint>
#include <string>

#include "Common/Utility/DateTime.h"

namespace Zavel::Scenes::Common::Utility {

// The game's clock: the device clock moved by the offset to the server clock that the last
// answer gave, so open and close times follow the server even on a device set wrong.
class DateUtility {
public:
    using DateTime = Zavel::Common::Utility::DateTime;

    static DateTime Now();
    // The offset becomes serverTime minus the device clock now.
    static void UpdateTimeSpan(DateTime serverTime);
    // "5 minutes ago" … "30 days ago" in the message master's wording, by bucket.
    static std::string ToFormattedLastPlayTime(DateTime lastPlayTime);
    // `pattern`'s yyyy, MM, M, dd, d, HH, H, mm and ss, and ddd (the weekday's short Japanese
    // name) and dddd (its full one), in UTC as the server counts; any other character is
    // copied.
    static std::string Format(DateTime time, const std::string& pattern);
    // In the message master's pattern of each ("G_system_datetime_format_...").
    static std::string ToString_yyyyMMdd(DateTime time);
    static std::string ToString_yyyyMMddHHmm(DateTime time);
    static std::string ToString_yyyyMMddHHmmss(DateTime time);
    static std::string ToString_MMdd(DateTime time);
    static std::string ToString_MMddHHmm(DateTime time);
    static std::string ToString_MMddHHmmss(DateTime time);
    static std::string ToString_MMdd_ddd(DateTime time);

private:
    static inline std::int64_t timeSpanServerTimeMs = 0;
};

}  // namespace Zavel::Scenes::Common::Utility
