#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Zavel::Common::Utility {

// A point in time to the millisecond, kept as milliseconds since the Unix epoch.
class DateTime {
public:
    constexpr DateTime() = default;
    static constexpr DateTime FromUnixMilliseconds(std::int64_t milliseconds) {
        DateTime result;
        result.unixMilliseconds = milliseconds;
        return result;
    }
    constexpr std::int64_t UnixMilliseconds() const { return unixMilliseconds; }

    // The general date-and-time parser: "yyyy-MM-dd" or "yyyy/MM/dd" (month and
    // day of one or two digits), optionally followed by " " or "T" and a time
    // "HH:mm", "HH:mm:ss" or "HH:mm:ss.fffffff", optionally followed by "Z" or
    // an offset "+09:00", "+0900" or "+09". Without a zone the text is the
    // device's local time. Nothing else is accepted.
    static std::optional<DateTime> Parse(std::string_view text);

    // "yyyy-MM-ddTHH:mm:ss.fffZ", which Parse reads back.
    std::string ToIsoString() const;

    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t unixMilliseconds = 0;
};

}  // namespace Zavel::Common::Utility
