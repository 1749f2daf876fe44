#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Zavel::Common::Json {

// The number forms the reader accepts, in a JSON number or in a text that
// holds one: an optional sign, then digits.
std::optional<std::int64_t> ParseJsonInteger(std::string_view text);
std::optional<std::uint64_t> ParseJsonUnsigned(std::string_view text);

// An optional sign, digits with an optional "." and fraction (one side may be
// empty, not both), then an optional exponent. A magnitude beyond double fails.
std::optional<double> ParseJsonDouble(std::string_view text);

}  // namespace Zavel::Common::Json
