/*
 * Turns integers and doubles into significant decimal digits with a power-of-ten scale, and rounds
 * them in that decimal form. Integers are spelled out directly, while doubles are printed in
 * scientific notation by the standard library and read back from that text. Both conversions end
 * by trimming trailing zeros, so zero can be recognised by its empty digits.
 */
#include "engine/text/decimal_digits.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace engine {
namespace {

// The scale stays put because the digits sit behind the point: 1500 goes from 0.1500 × 10^4 to
// 0.15 × 10^4.
void TrimTrailingZeros(DecimalDigits& number) {
    const auto last = number.digits.find_last_not_of('0');
    number.digits.resize(last == std::string::npos ? 0 : last + 1);
    if (number.digits.empty()) {
        number.scale = 0;
    }
}

// Reads "d.ddde±x" as written by to_chars or printf in scientific form.
DecimalDigits FromScientific(std::string_view text, bool negative) {
    DecimalDigits number;
    number.negative = negative;
    const auto exponentAt = text.find('e');
    for (char c : text.substr(0, exponentAt)) {
        if (c != '.') {
            number.digits += c;
        }
    }
    int exponent = 0;
    auto exponentText = text.substr(exponentAt + 1);
    if (exponentText.front() == '+') {
        // from_chars accepts a minus sign but not a plus, so "+03" would fail to parse and leave
        // the exponent at 0.
        exponentText.remove_prefix(1);
    }
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    // Scientific form has one digit before the point and this form has none, hence the extra one:
    // 1.5e+03 becomes 0.15 × 10^4.
    number.scale = exponent + 1;
    TrimTrailingZeros(number);
    return number;
}

}  // namespace

DecimalDigits ToDecimalDigits(std::uint64_t value) {
    DecimalDigits number;
    number.digits = std::to_string(value);
    number.scale = static_cast<int>(number.digits.size());
    TrimTrailingZeros(number);
    return number;
}

DecimalDigits ToDecimalDigits(std::int64_t value) {
    // Negating in unsigned arithmetic keeps INT64_MIN exact.
    const auto magnitude = value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value)
                                     : static_cast<std::uint64_t>(value);
    DecimalDigits number = ToDecimalDigits(magnitude);
    number.negative = value < 0;
    return number;
}

DecimalDigits ToDecimalDigits(double value, int significantDigits) {
    std::array<char, 64> buffer{};
    const int written = std::snprintf(buffer.data(), buffer.size(), "%.*e", significantDigits - 1,
                                      std::fabs(value));
    return FromScientific(std::string_view(buffer.data(), static_cast<std::size_t>(written)),
                          std::signbit(value));
}

DecimalDigits ToShortestDecimalDigits(double value) {
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                      std::fabs(value), std::chars_format::scientific);
    return FromScientific(std::string_view(buffer.data(), result.ptr), std::signbit(value));
}

void RoundDigits(DecimalDigits& number, int count) {
    if (count >= static_cast<int>(number.digits.size())) {
        return;
    }
    if (count < 0) {
        number.digits.clear();
        number.scale = 0;
        return;
    }
    // With a count of 0 the leading digit decides: 0.6 ends as 1 and 0.4 as zero.
    const bool roundUp = number.digits[static_cast<std::size_t>(count)] >= '5';
    number.digits.resize(static_cast<std::size_t>(count));
    if (roundUp) {
        // Nines carry: 0.996 kept to two digits loses both nines and becomes a lone 1 with scale
        // 1.
        while (!number.digits.empty() && number.digits.back() == '9') {
            number.digits.pop_back();
        }
        if (number.digits.empty()) {
            number.digits.push_back('1');
            ++number.scale;
        } else {
            ++number.digits.back();
        }
    }
    TrimTrailingZeros(number);
}

}  // namespace engine
