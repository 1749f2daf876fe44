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
    // "yyyy/MM/dd HH:mm", in UTC as the server counts.
    static std::string ToString_yyyyMMddHHmm(DateTime time);

private:
    static inline std::int64_t timeSpanServerTimeMs = 0;
};

}  // namespace Zavel::Scenes::Common::Utility
