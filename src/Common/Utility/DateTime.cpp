#include "Common/Utility/DateTime.h"

#include <cstdio>
#include <ctime>

namespace Zavel::Common::Utility {
namespace {

constexpr std::int64_t kMillisecondsPerDay = 86'400'000;

// Days since 1970-01-01 of a proleptic Gregorian date.
std::int64_t DaysFromCivil(std::int64_t year, unsigned month, unsigned day) {
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = static_cast<unsigned>(year - era * 400);
    const unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + static_cast<std::int64_t>(dayOfEra) - 719468;
}

void CivilFromDays(std::int64_t days, int& year, unsigned& month, unsigned& day) {
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto dayOfEra = static_cast<unsigned>(days - era * 146097);
    const unsigned yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned mp = (5 * dayOfYear + 2) / 153;
    day = dayOfYear - (153 * mp + 2) / 5 + 1;
    month = mp < 10 ? mp + 3 : mp - 9;
    year = static_cast<int>(static_cast<std::int64_t>(yearOfEra) + era * 400 + (month <= 2));
}

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

unsigned DaysInMonth(int year, unsigned month) {
    static constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

class Scanner {
public:
    explicit Scanner(std::string_view text) : text(text) {}

    bool AtEnd() const { return pos == text.size(); }
    bool Take(char c) {
        if (!AtEnd() && text[pos] == c) {
            ++pos;
            return true;
        }
        return false;
    }
    char Peek() const { return AtEnd() ? '\0' : text[pos]; }
    // A run of minDigits to maxDigits decimal digits.
    bool Number(int minDigits, int maxDigits, int& value, int* count = nullptr) {
        int digits = 0;
        value = 0;
        while (digits < maxDigits && !AtEnd() && text[pos] >= '0' && text[pos] <= '9') {
            value = value * 10 + (text[pos] - '0');
            ++pos;
            ++digits;
        }
        if (count) {
            *count = digits;
        }
        return digits >= minDigits;
    }

private:
    std::string_view text;
    std::size_t pos = 0;
};

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

// The local wall-clock reading as milliseconds since the epoch, by the C library's zone.
std::optional<std::int64_t> LocalToUnixSeconds(int year, unsigned month, unsigned day, int hour,
                                               int minute, int second) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = static_cast<int>(month) - 1;
    local.tm_mday = static_cast<int>(day);
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&local);
    if (seconds == static_cast<std::time_t>(-1)) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(seconds);
}

}  // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner scan(Trim(text));
    int year = 0;
    int month = 0;
    int day = 0;
    if (!scan.Number(4, 4, year)) {
        return std::nullopt;
    }
    const char separator = scan.Peek();
    if (!(separator == '-' || separator == '/') || !scan.Take(separator) ||
        !scan.Number(1, 2, month) || !scan.Take(separator) || !scan.Number(1, 2, day)) {
        return std::nullopt;
    }
    if (month < 1 || month > 12 || day < 1 ||
        static_cast<unsigned>(day) > DaysInMonth(year, static_cast<unsigned>(month))) {
        return std::nullopt;
    }
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    if (scan.Take('T') || scan.Take(' ')) {
        if (!scan.Number(1, 2, hour) || !scan.Take(':') || !scan.Number(2, 2, minute)) {
            return std::nullopt;
        }
        if (scan.Take(':')) {
            if (!scan.Number(2, 2, second)) {
                return std::nullopt;
            }
            if (scan.Take('.')) {
                int fraction = 0;
                int digits = 0;
                if (!scan.Number(1, 7, fraction, &digits)) {
                    return std::nullopt;
                }
                for (; digits < 3; ++digits) {
                    fraction *= 10;
                }
                for (; digits > 3; --digits) {
                    fraction /= 10;
                }
                millisecond = fraction;
            }
        }
        if (hour > 23 || minute > 59 || second > 59) {
            return std::nullopt;
        }
    }
    std::optional<int> offsetMinutes;
    if (scan.Take('Z')) {
        offsetMinutes = 0;
    } else if (scan.Peek() == '+' || scan.Peek() == '-') {
        const int sign = scan.Peek() == '-' ? -1 : 1;
        scan.Take(scan.Peek());
        int offsetHours = 0;
        int offsetMinute = 0;
        if (!scan.Number(2, 2, offsetHours)) {
            return std::nullopt;
        }
        const bool colon = scan.Take(':');
        if ((colon || !scan.AtEnd()) && !scan.Number(2, 2, offsetMinute)) {
            return std::nullopt;
        }
        if (offsetHours > 14 || offsetMinute > 59) {
            return std::nullopt;
        }
        offsetMinutes = sign * (offsetHours * 60 + offsetMinute);
    }
    if (!scan.AtEnd()) {
        return std::nullopt;
    }
    std::int64_t seconds = 0;
    if (offsetMinutes) {
        seconds =
            DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86'400 +
            hour * 3600 + minute * 60 + second - *offsetMinutes * 60;
    } else if (auto local = LocalToUnixSeconds(year, static_cast<unsigned>(month),
                                               static_cast<unsigned>(day), hour, minute, second)) {
        seconds = *local;
    } else {
        return std::nullopt;
    }
    return FromUnixMilliseconds(seconds * 1000 + millisecond);
}

std::string DateTime::ToIsoString() const {
    std::int64_t days = unixMilliseconds / kMillisecondsPerDay;
    std::int64_t rest = unixMilliseconds % kMillisecondsPerDay;
    if (rest < 0) {
        rest += kMillisecondsPerDay;
        --days;
    }
    int year = 0;
    unsigned month = 0;
    unsigned day = 0;
    CivilFromDays(days, year, month, day);
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", year, month, day,
                  static_cast<int>(rest / 3'600'000), static_cast<int>(rest / 60'000 % 60),
                  static_cast<int>(rest / 1000 % 60), static_cast<int>(rest % 1000));
    return buffer;
}

}  // namespace Zavel::Common::Utility
