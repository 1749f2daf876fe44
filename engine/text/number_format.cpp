/*
 * Writes numbers as text, either through a custom pattern or in a default shortest form. A
 * patterned number is first turned into decimal digits, then the pattern is walked twice: one pass
 * counts placeholders and finds scaling and grouping, the next rounds the digits to fit and lays
 * them out. Both passes must agree on which characters are literals, or the counts would not match
 * the placeholders met while writing. Non-finite doubles never reach the digit code.
 */
#include "engine/text/number_format.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <string>

#include "engine/text/decimal_digits.h"
#include "engine/text/format_error.h"

namespace engine {
namespace {

constexpr std::string_view kPerMille = "\u2030";
// Custom patterns see a double as this many significant digits.
constexpr int kPatternDoubleDigits = 15;

[[noreturn]] void ThrowPatternError(std::string_view pattern, std::string_view reason) {
    throw FormatError("number pattern \"" + std::string(pattern) + "\": " + std::string(reason));
}

bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

// Needs a non-empty pattern, which the callers ensure by handling the empty one first. "N0" and a
// lone "N" match, but "kg" does not, as its second character is no digit.
bool IsStandardFormat(std::string_view pattern) {
    return IsAsciiLetter(pattern.front()) &&
           std::all_of(pattern.begin() + 1, pattern.end(), IsAsciiDigit);
}

// Where a quoted literal that opens at `open` closes.
std::size_t ClosingQuote(std::string_view pattern, std::size_t open) {
    const std::size_t close = pattern.find(pattern[open], open + 1);
    if (close == std::string_view::npos) {
        ThrowPatternError(pattern, "unclosed quote");
    }
    return close;
}

// Only an E with a zero after it, directly or past one sign, counts as an exponent, so the E in "0
// Exp" stays a literal.
bool StartsExponent(std::string_view pattern, std::size_t at) {
    std::size_t next = at + 1;
    if (next < pattern.size() && (pattern[next] == '+' || pattern[next] == '-')) {
        ++next;
    }
    return next < pattern.size() && pattern[next] == '0';
}

// What a pattern asks of the number, counted in digit placeholders.
struct PatternShape {
    int digitCount = 0;
    int decimalPos = -1;  // placeholders before the decimal point
    // Without any "0" this stays above every position, which makes the minimum of integer digits
    // come out as 0.
    int firstZero = INT_MAX;
    int afterLastZero = 0;
    int scaleAdjust = 0;  // powers of ten from "%", "‰" and scaling commas
    bool grouping = false;
};

// Positions are recorded as the number of placeholders seen so far. What a comma means is known
// only once the next placeholder, the point or the end is reached, so the latest run of commas is
// held in commaPos and commaCount until then.
PatternShape ScanPattern(std::string_view pattern) {
    PatternShape shape;
    int commaPos = -1;
    int commaCount = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        switch (c) {
            case '#':
                ++shape.digitCount;
                break;
            case '0':
                shape.firstZero = std::min(shape.firstZero, shape.digitCount);
                ++shape.digitCount;
                shape.afterLastZero = shape.digitCount;
                break;
            case '.':
                if (shape.decimalPos < 0) {
                    shape.decimalPos = shape.digitCount;
                }
                break;
            case ',':
                // Commas in a row right after the same placeholder may turn out to scale.
                if (shape.digitCount > 0 && shape.decimalPos < 0) {
                    if (commaPos == shape.digitCount) {
                        ++commaCount;
                        break;
                    }
                    // A further run after more placeholders proves that the earlier one stood
                    // between digits, so that one groups. In "#,##0,," the first comma groups and
                    // the last two divide by a million, so 1234567890 gives "1,235".
                    shape.grouping = shape.grouping || commaPos >= 0;
                    commaPos = shape.digitCount;
                    commaCount = 1;
                }
                break;
            case '%':
                shape.scaleAdjust += 2;
                break;
            case '\'':
            case '"':
                // Jumping to the closing quote keeps a "0" or "#" inside the literal from being
                // counted as a placeholder.
                i = ClosingQuote(pattern, i);
                break;
            case '\\':
                ++i;
                break;
            case ';':
                ThrowPatternError(pattern, "sections (';') are not supported");
            case 'E':
            case 'e':
                if (StartsExponent(pattern, i)) {
                    ThrowPatternError(pattern, "exponent notation is not supported");
                }
                break;
            default:
                if (pattern.substr(i).starts_with(kPerMille)) {
                    shape.scaleAdjust += 3;
                    i += kPerMille.size() - 1;
                }
                break;
        }
    }
    if (shape.decimalPos < 0) {
        shape.decimalPos = shape.digitCount;
    }
    if (commaPos >= 0) {
        // The held run touches the decimal point or the end, so each of its commas takes three
        // powers of ten off.
        if (commaPos == shape.decimalPos) {
            shape.scaleAdjust -= 3 * commaCount;
        } else {
            shape.grouping = true;
        }
    }
    return shape;
}

// Lays the digits out along the pattern. Integer digits beyond the pattern's
// placeholders come out at the first placeholder; group separators follow
// every third integer digit from the right, wherever the pattern's comma was.
std::string ApplyPattern(DecimalDigits number, std::string_view pattern) {
    // Pattern errors are thrown here, before any output is built.
    const PatternShape shape = ScanPattern(pattern);
    // Zero must keep scale 0: shifted by "%", it would gain integer positions and "0%" would give
    // "00%".
    if (!number.digits.empty()) {
        number.scale += shape.scaleAdjust;
        // Keeps the integer digits plus one digit per fraction placeholder: 1234.567 with "0.0"
        // has scale 4 and keeps 4 + 2 - 1 = 5 digits, 1234.6.
        RoundDigits(number, number.scale + shape.digitCount - shape.decimalPos);
    }
    const int minIntegerDigits =
        shape.firstZero < shape.decimalPos ? shape.decimalPos - shape.firstZero : 0;
    const int minFractionDigits =
        shape.afterLastZero > shape.decimalPos ? shape.afterLastZero - shape.decimalPos : 0;

    std::string out;
    // Tested after rounding, so -0.04 with "0.0" gives "0.0" without a sign.
    if (number.negative && !number.digits.empty()) {
        out += '-';
    }
    std::size_t nextDigit = 0;
    auto hasDigit = [&] { return nextDigit < number.digits.size(); };
    // digitPos counts the integer digits still to write; it goes to 0 at the
    // decimal point and negative in the fraction.
    int digitPos = std::max(number.scale, shape.decimalPos);
    // Positive when the number has more integer digits than the pattern has places, negative when
    // places must be passed before the first digit. For 5 with "000" it is 1 - 3 = -2, so two
    // zeros precede the 5.
    int extra = number.scale - shape.decimalPos;
    auto emit = [&](char digit) {
        out += digit;
        // The separator goes after the digit just written, when a multiple of three integer digits
        // remains: for 1234567 it follows the digits at positions 7 and 4.
        if (shape.grouping && digitPos > 1 && (digitPos - 1) % 3 == 0) {
            out += ',';
        }
        --digitPos;
    };
    bool decimalWritten = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // The point triggers this too, so a pattern with no integer placeholder still shows the
        // integer part: 12.5 with ".0" gives "12.5".
        if (extra > 0 && (c == '#' || c == '0' || c == '.')) {
            for (; extra > 0; --extra) {
                // Trimmed trailing zeros have to be put back here, as 1500 holds only the digits
                // 15.
                emit(hasDigit() ? number.digits[nextDigit++] : '0');
            }
        }
        switch (c) {
            case '#':
            case '0':
                if (extra < 0) {
                    ++extra;
                    // In the fraction digitPos is 0 or less, so this holds and zeros after the
                    // point are written: 0.05 with "#.##" gives ".05".
                    if (digitPos <= minIntegerDigits) {
                        emit('0');
                    } else {
                        --digitPos;
                    }
                } else if (hasDigit()) {
                    emit(number.digits[nextDigit++]);
                } else if (digitPos > -minFractionDigits) {
                    emit('0');
                } else {
                    --digitPos;
                }
                break;
            case '.':
                // The point appears only if a fraction digit will follow it, so 2 with "0.##"
                // gives "2".
                if (digitPos == 0 && !decimalWritten &&
                    (minFractionDigits > 0 ||
                     (shape.decimalPos < shape.digitCount && hasDigit()))) {
                    out += '.';
                    decimalWritten = true;
                }
                break;
            case ',':
                break;
            case '\'':
            case '"': {
                const std::size_t close = ClosingQuote(pattern, i);
                out += pattern.substr(i + 1, close - i - 1);
                i = close;
                break;
            }
            case '\\':
                if (i + 1 < pattern.size()) {
                    out += pattern[++i];
                }
                break;
            default:
                // Percent and per mille signs end up here as well; their scaling was applied
                // before the walk, and the multi-byte "‰" is copied byte by byte.
                out += c;
                break;
        }
    }
    return out;
}

std::string NonFinite(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    return value < 0 ? "-Infinity" : "Infinity";
}

}  // namespace

std::string FormatNumber(std::int64_t value, std::string_view pattern) {
    if (pattern.empty()) {
        return std::to_string(value);
    }
    if (IsStandardFormat(pattern)) {
        ThrowPatternError(pattern, "standard formats are not supported, use a custom pattern");
    }
    // Integers keep all their digits, without the 15-digit limit put on doubles.
    return ApplyPattern(ToDecimalDigits(value), pattern);
}

std::string FormatNumber(std::uint64_t value, std::string_view pattern) {
    if (pattern.empty()) {
        return std::to_string(value);
    }
    if (IsStandardFormat(pattern)) {
        ThrowPatternError(pattern, "standard formats are not supported, use a custom pattern");
    }
    return ApplyPattern(ToDecimalDigits(value), pattern);
}

std::string FormatNumber(double value, std::string_view pattern) {
    if (pattern.empty()) {
        return FormatShortest(value);
    }
    if (IsStandardFormat(pattern)) {
        ThrowPatternError(pattern, "standard formats are not supported, use a custom pattern");
    }
    // Follows the standard-format test, so NaN with "N0" still throws.
    if (!std::isfinite(value)) {
        return NonFinite(value);
    }
    return ApplyPattern(ToDecimalDigits(value, kPatternDoubleDigits), pattern);
}

std::string FormatShortest(double value) {
    if (!std::isfinite(value)) {
        return NonFinite(value);
    }
    const DecimalDigits number = ToShortestDecimalDigits(value);
    std::string out = number.negative ? "-" : "";
    if (number.digits.empty()) {
        return out + "0";
    }
    // The scale counts from a point before the first digit, the exponent from one after it: 1E+20
    // has scale 21.
    const int exponent = number.scale - 1;
    const auto& digits = number.digits;
    if (exponent >= 15 || exponent < -4) {
        out += digits.front();
        if (digits.size() > 1) {
            out += '.';
            out += digits.substr(1);
        }
        out += exponent < 0 ? "E-" : "E+";
        const std::string exponentDigits = std::to_string(std::abs(exponent));
        out += exponentDigits.size() < 2 ? "0" + exponentDigits : exponentDigits;
    } else if (number.scale <= 0) {
        out += "0.";
        // 0.00015 has digits 15 and scale -3, so three zeros go in between.
        out.append(static_cast<std::size_t>(-number.scale), '0');
        out += digits;
    } else {
        const auto integerDigits = static_cast<std::size_t>(number.scale);
        if (digits.size() <= integerDigits) {
            out += digits;
            // 1500 has digits 15 and scale 4, so two zeros are added.
            out.append(integerDigits - digits.size(), '0');
        } else {
            out += digits.substr(0, integerDigits);
            out += '.';
            out += digits.substr(integerDigits);
        }
    }
    return out;
}

std::string FormatSingle(float value) {
    if (!std::isfinite(value)) {
        return NonFinite(value);
    }
    // The rounded decimal read as a double keeps exactly those digits.
    char buffer[32];
    // Seven digits hide the noise of widening: 0.1f converted directly to double would print as
    // 0.10000000149011612.
    const char* end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7).ptr;
    double widened = 0;
    std::from_chars(buffer, end, widened);
    return FormatShortest(widened);
}

}  // namespace engine
