#include "Scenes/Common/Utility/DateUtility.h"

#include <array>

#include "Common/Master/MasterManager.h"
#include "engine/core/clock.h"

namespace Zavel::Scenes::Common::Utility {

namespace {
// Minutes; an elapsed time takes the first bucket it does not exceed.
constexpr std::array<int, 16> kBuckets = {5,    10,   30,   60,   180,  360,   720,   1440,
                                          2880, 4320, 5760, 7200, 8640, 10080, 20160, 43200};
}  // namespace

DateUtility::DateTime DateUtility::Now() {
    return DateTime::FromUnixMilliseconds(engine::Clock::Current().WallUnixMilliseconds() +
                                          timeSpanServerTimeMs);
}

void DateUtility::UpdateTimeSpan(DateTime serverTime) {
    timeSpanServerTimeMs =
        serverTime.UnixMilliseconds() - engine::Clock::Current().WallUnixMilliseconds();
}

std::string DateUtility::ToString_yyyyMMddHHmm(DateTime time) {
    // The ISO form is "yyyy-MM-ddTHH:mm:ss.fffZ".
    std::string text = time.ToIsoString().substr(0, 16);
    text[4] = '/';
    text[7] = '/';
    text[10] = ' ';
    return text;
}

std::string DateUtility::ToFormattedLastPlayTime(DateTime lastPlayTime) {
    const double minutes =
        static_cast<double>(Now().UnixMilliseconds() - lastPlayTime.UnixMilliseconds()) / 60000.0;
    int bucket = kBuckets.back() + 1;
    for (int b : kBuckets) {
        if (minutes <= b) {
            bucket = b;
            break;
        }
    }
    const char* id;
    int n;
    if (bucket < 60) {
        id = "G_system_playtime_count_001";
        n = bucket;
    } else if (bucket < 1440) {
        id = "G_system_playtime_count_002";
        n = bucket / 60;
    } else {
        id = "G_system_playtime_count_003";
        n = bucket / 1440;
    }
    // A plain replacement: a server text with a stray brace still shows.
    std::string text = Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(id);
    if (std::size_t at = text.find("{0}"); at != std::string::npos) {
        text.replace(at, 3, std::to_string(n));
    }
    return text;
}

}  // namespace Zavel::Scenes::Common::Utility
