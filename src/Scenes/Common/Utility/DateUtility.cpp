/*
 * Tells server time from the device clock plus a stored offset, and turns times into text.
 * UpdateTimeSpan sets the offset that Now adds; until its first call the offset is 0 and Now is
 * the plain device time. The ToString functions and the last-play text take their wording from the
 * message master, so both need its texts, while Format works from the pattern alone.
 */
#include "Scenes/Common/Utility/DateUtility.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <iterator>
#include <string>

#include "Common/Master/MasterManager.h"
#include "engine/core/clock.h"

namespace Zavel::Scenes::Common::Utility {

namespace {
// Minutes; an elapsed time takes the first bucket it does not exceed.
constexpr std::array<int, 16> kBuckets = {5,    10,   30,   60,   180,  360,   720,   1440,
                                          2880, 4320, 5760, 7200, 8640, 10080, 20160, 43200};
// Sunday first, as std::tm counts.
constexpr std::array<const char*, 7> kWeekdays = {"日", "月", "火", "水", "木", "金", "土"};

std::string FormatByMessage(const char* patternId, DateUtility::DateTime time) {
    return DateUtility::Format(
        time, Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(patternId));
}
}  // namespace

DateUtility::DateTime DateUtility::Now() {
    return DateTime::FromUnixMilliseconds(engine::Clock::Current().WallUnixMilliseconds() +
                                          timeSpanServerTimeMs);
}

// A server at 10:05 and a device at 10:00 give +300000 ms; a device running ahead gives a negative
// offset.
void DateUtility::UpdateTimeSpan(DateTime serverTime) {
    timeSpanServerTimeMs =
        serverTime.UnixMilliseconds() - engine::Clock::Current().WallUnixMilliseconds();
}

std::string DateUtility::Format(DateTime time, const std::string& pattern) {
    const std::int64_t ms = time.UnixMilliseconds();
    // Rounds down before 1970 as well: -1 ms becomes second -1, where plain division would give 0.
    const auto seconds = static_cast<std::time_t>(ms >= 0 ? ms / 1000 : (ms - 999) / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    struct Field {
        char letter;
        int value;
    };
    // These six letters are replaced wherever they stand in a pattern, so literal text must avoid
    // them.
    const Field fields[] = {{'y', utc.tm_year + 1900}, {'M', utc.tm_mon + 1}, {'d', utc.tm_mday},
                            {'H', utc.tm_hour},        {'m', utc.tm_min},     {'s', utc.tm_sec}};
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        const auto field = std::find_if(std::begin(fields), std::end(fields),
                                        [c](const Field& f) { return f.letter == c; });
        if (field == std::end(fields)) {
            out += c;
            ++i;
            continue;
        }
        // A run of one letter is one field, its length the least number of digits: in March "M"
        // gives 3 and "MM" gives 03, while "yy" still gives all four digits of the year.
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) {
            ++run;
        }
        i += run;
        // Three d's give 火 on a Tuesday, four or more 火曜日.
        if (c == 'd' && run >= 3) {
            out += kWeekdays[static_cast<std::size_t>(utc.tm_wday)];
            if (run > 3) {
                out += "曜日";
            }
            continue;
        }
        const std::string digits = std::to_string(field->value);
        if (digits.size() < run) {
            out.append(run - digits.size(), '0');
        }
        out += digits;
    }
    return out;
}

std::string DateUtility::ToString_yyyyMMdd(DateTime time) {
    return FormatByMessage("G_system_datetime_format_yyyyMMdd", time);
}

std::string DateUtility::ToString_yyyyMMddHHmm(DateTime time) {
    return FormatByMessage("G_system_datetime_format_yyyyMMdd_HHmm", time);
}

std::string DateUtility::ToString_yyyyMMddHHmmss(DateTime time) {
    return FormatByMessage("G_system_datetime_format_yyyyMMdd_HHmmss", time);
}

std::string DateUtility::ToString_MMdd(DateTime time) {
    return FormatByMessage("G_system_datetime_format_MMdd", time);
}

std::string DateUtility::ToString_MMddHHmm(DateTime time) {
    return FormatByMessage("G_system_datetime_format_MMdd_HHmm", time);
}

std::string DateUtility::ToString_MMddHHmmss(DateTime time) {
    return FormatByMessage("G_system_datetime_format_MMdd_HHmmss", time);
}

std::string DateUtility::ToString_MMdd_ddd(DateTime time) {
    return FormatByMessage("G_system_datetime_format_MMdd_ddd", time);
}

std::string DateUtility::ToFormattedLastPlayTime(DateTime lastPlayTime) {
    const double minutes =
        static_cast<double>(Now().UnixMilliseconds() - lastPlayTime.UnixMilliseconds()) / 60000.0;
    // Past the last bucket the value is 43201, which divides to 30 days, so 30 is the highest day
    // count shown. A time in the future is negative and takes the first bucket, 5.
    int bucket = kBuckets.back() + 1;
    for (int b : kBuckets) {
        if (minutes <= b) {
            bucket = b;
            break;
        }
    }
    const char* id;
    int n;
    // 45 minutes falls in bucket 60 and reads as 1 of the second text; 400 minutes falls in 720
    // and reads as 12.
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
