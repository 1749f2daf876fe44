/*
 * Turns number texts into integers or doubles with std::from_chars and reports failure as nullopt,
 * not by throwing. Both integer forms share one template, while doubles pass a shape check first.
 * Since from_chars accepts no leading plus, it is stripped before each conversion.
 */
#include "Common/Json/JsonNumber.h"

#include <charconv>
#include <system_error>

namespace Zavel::Common::Json {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// "+-5" gives an empty view, because stripping only the plus would leave "-5", a valid number.
// "++5" becomes "+5", which from_chars refuses.
std::string_view WithoutPlus(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return {};
        }
    }
    return text;
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    text = WithoutPlus(text);
    if (text.empty()) {
        return std::nullopt;
    }
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Overflow sets error; trailing characters do not, so "12x" is caught only by comparing end.
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Checks the shape before from_chars, which would also take "inf" or "nan".
bool IsDecimalForm(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    // Counts digits on both sides of the point together, so "5." and ".5" pass but "." fails.
    std::size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0) {
        return false;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        std::size_t exponentDigits = 0;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
            ++exponentDigits;
        }
        // Refuses "1e" and "1e+".
        if (exponentDigits == 0) {
            return false;
        }
    }
    return i == text.size();
}

}  // namespace

std::optional<std::int64_t> ParseJsonInteger(std::string_view text) {
    return ParseWhole<std::int64_t>(text);
}

std::optional<std::uint64_t> ParseJsonUnsigned(std::string_view text) {
    // Refuses even "-0".
    if (!text.empty() && text.front() == '-') {
        return std::nullopt;
    }
    return ParseWhole<std::uint64_t>(text);
}

std::optional<double> ParseJsonDouble(std::string_view text) {
    if (!IsDecimalForm(text)) {
        return std::nullopt;
    }
    text = WithoutPlus(text);
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The shape check sets no limit on size, so "1e999" gets this far and fails here as out of
    // range.
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace Zavel::Common::Json
