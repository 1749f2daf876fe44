#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Integer types that format as numbers; bool and the character types do not.
template <typename T>
concept FormattableInteger = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> &&
                             !std::same_as<T, char8_t> && !std::same_as<T, char16_t> &&
                             !std::same_as<T, char32_t> && !std::same_as<T, wchar_t>;

// Custom numeric patterns, invariant culture ("," groups, "." is the decimal
// point): "0" a required digit, "#" an optional digit, "," between digit
// placeholders groups by three, "," just before the decimal point or the end
// divides by 1000, "." the decimal point, "%" and "‰" scale by 100 and 1000,
// quotes and "\" make literals, any other character is copied.
// "0,#" and "#,00" write at least two digits with grouping (5 → "05").
//
// Rounding is half away from zero on the decimal digits of the value; a
// double first becomes its 15 significant digits, so 1.25 with "0.#" gives
// "1.3" and 2.675 with "0.00" gives "2.68". A minus sign is written only when
// a non-zero digit remains. NaN and the infinities write "NaN", "Infinity" and
// "-Infinity" whatever the pattern. An empty pattern is the default form.
//
// Throws FormatError for what is not supported: standard formats ("N0",
// "D2": a letter followed only by digits), sections (";"), exponents ("E0")
// and an unclosed quote.
std::string FormatNumber(std::int64_t value, std::string_view pattern);
std::string FormatNumber(std::uint64_t value, std::string_view pattern);
std::string FormatNumber(double value, std::string_view pattern);

template <FormattableInteger T>
std::string FormatNumber(T value, std::string_view pattern) {
    if constexpr (std::signed_integral<T>) {
        return FormatNumber(static_cast<std::int64_t>(value), pattern);
    } else {
        return FormatNumber(static_cast<std::uint64_t>(value), pattern);
    }
}

// The default text of a double: the shortest digits that read back as the
// same value, in exponent form ("1E+20", "1E-05") when the decimal exponent is
// 15 or more or below -4, else plain ("0.0001", "1.5"). -0.0 gives "-0".
std::string FormatShortest(double value);
// The default text of a single-precision number: at most 7 significant digits (1500 * 0.001f
// gives "1.5", not "1.5000001"), in FormatShortest's form.
std::string FormatSingle(float value);

}  // namespace engine
