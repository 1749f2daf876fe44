#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// Invariant-culture number reading that never throws. Leading and trailing
// white space (space, TAB, LF, VT, FF, CR) and one leading "+" or "-" are
// allowed; anything else that is not part of the number fails.

// Decimal digits only; a value out of range fails.
std::optional<std::int32_t> TryParseInt32(std::string_view text);
std::optional<std::int64_t> TryParseInt64(std::string_view text);

// Digits with an optional "." and exponent ("1.5", ".5", "5.", "1e-3"); no
// group separators, no hexadecimal. "NaN" and "Infinity" in any letter case
// are read. A magnitude too large becomes an infinity, one too small zero.
std::optional<double> TryParseDouble(std::string_view text);

}  // namespace engine
