/*
 * Turns text into integers and doubles, reporting failure as an empty optional. White space is
 * trimmed and one sign taken first, so the later steps work on an unsigned body. Integers go
 * through one template that reads a 64-bit magnitude and then checks it against the target type.
 * Doubles are compared with two special words, pass a grammar check and are then converted; a
 * range error is settled by looking at the digits again.
 */
#include "engine/text/parse.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace engine {
namespace {

bool IsWhiteSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Text made up wholly of white space comes back empty, which the callers then reject. The result
// is a view into the caller's characters.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsWhiteSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Removes a leading sign; true when it was "-".
bool TakeSign(std::string_view& text) {
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        const bool negative = text.front() == '-';
        text.remove_prefix(1);
        return negative;
    }
    return false;
}

// This form of std::equal also compares lengths, so "inf" does not match "infinity".
bool EqualsIgnoringAsciiCase(std::string_view text, std::string_view word) {
    return std::equal(text.begin(), text.end(), word.begin(), word.end(), [](char a, char b) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return lower(a) == lower(b);
    });
}

template <typename Int>
std::optional<Int> ParseInteger(std::string_view text) {
    text = Trim(text);
    const bool negative = TakeSign(text);
    // from_chars stops at the first character it can't use and still reports success, so "12x" has
    // to be turned away here. A second sign, as in "+-5", fails here too.
    if (text.empty() || !std::all_of(text.begin(), text.end(), IsDigit)) {
        return std::nullopt;
    }
    std::uint64_t magnitude = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // A run of digits can still be too long for 64 bits.
    if (result.ec != std::errc{}) {
        return std::nullopt;
    }
    using Unsigned = std::make_unsigned_t<Int>;
    const auto maxPositive = static_cast<std::uint64_t>(std::numeric_limits<Int>::max());
    // The negative side reaches one further: for 32 bits, 2147483648 passes with a minus and fails
    // without one. For 64 bits the sum is 2^63, which still fits the unsigned type.
    if (magnitude > maxPositive + (negative ? 1 : 0)) {
        return std::nullopt;
    }
    const auto bits = static_cast<Unsigned>(magnitude);
    // Negating in unsigned arithmetic reaches the minimum without overflow.
    return static_cast<Int>(negative ? static_cast<Unsigned>(Unsigned{0} - bits) : bits);
}

// True when the first significant digit of a well-formed number stands left
// of the decimal point once the exponent is applied: an out-of-range value
// is then too large rather than too small.
bool IsLargeMagnitude(std::string_view number) {
    const auto exponentAt = number.find_first_of("eE");
    const std::string_view mantissa = number.substr(0, exponentAt);
    long long exponent = 0;
    if (exponentAt != std::string_view::npos) {
        std::string_view exponentText = number.substr(exponentAt + 1);
        const bool negative = TakeSign(exponentText);
        // Saturates: digits past any double's range change nothing.
        for (char c : exponentText) {
            exponent = std::min(exponent * 10 + (c - '0'), 1'000'000'000LL);
        }
        exponent = negative ? -exponent : exponent;
    }
    // A mantissa without a point is treated as if the point stood after its last digit.
    const auto point = static_cast<long long>(std::min(mantissa.find('.'), mantissa.size()));
    const auto firstAt = mantissa.find_first_of("123456789");
    if (firstAt == std::string_view::npos) {
        return false;
    }
    const auto first = static_cast<long long>(firstAt);
    // Digits left of the point count from 1, those right of it from 0 down.
    const long long magnitude = first < point ? point - first : point - first + 1;
    // For "0.001e400" the point is at 1 and the first digit at 4, which gives -2 and a sum of 398:
    // too large. "1e-400" gives 1 - 400 = -399: too small.
    return exponent + magnitude > 0;
}

// Expects text already trimmed and without its sign. Digits on both sides of the point share one
// count, so a lone "." fails.
bool IsWellFormedFloat(std::string_view text) {
    std::size_t i = 0;
    std::size_t mantissaDigits = 0;
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
        ++mantissaDigits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0) {
        return false;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        const std::size_t exponentStart = i;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
        }
        // An exponent mark needs at least one digit after it: "1e" and "1e+" fail.
        if (i == exponentStart) {
            return false;
        }
    }
    return i == text.size();
}

}  // namespace

std::optional<std::int32_t> TryParseInt32(std::string_view text) {
    return ParseInteger<std::int32_t>(text);
}

std::optional<std::int64_t> TryParseInt64(std::string_view text) {
    return ParseInteger<std::int64_t>(text);
}

std::optional<double> TryParseDouble(std::string_view text) {
    text = Trim(text);
    const bool negative = TakeSign(text);
    const double sign = negative ? -1.0 : 1.0;
    // A sign before NaN is accepted and has no effect.
    if (EqualsIgnoringAsciiCase(text, "nan")) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (EqualsIgnoringAsciiCase(text, "infinity")) {
        return sign * std::numeric_limits<double>::infinity();
    }
    if (!IsWellFormedFloat(text)) {
        return std::nullopt;
    }
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars leaves the value unmodified on a range error, so the result has to be chosen
    // here.
    if (result.ec == std::errc::result_out_of_range) {
        value = IsLargeMagnitude(text) ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    // Multiplying carries the sign over to zero as well: "-0" gives -0.0.
    return sign * value;
}

}  // namespace engine
