#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Zavel::Common::Extensions {

// Splits at every occurrence of `separator`, keeping empty parts.
std::vector<std::string> Split(std::string_view s, std::string_view separator);
// Non-overlapping occurrences of `sub` in `s`.
int CountOf(std::string_view s, std::string_view sub);

}  // namespace Zavel::Common::Extensions
