#pragma once

#include <string>
#include <string_view>

namespace engine {

// Invariant lower-casing for identifiers, asset paths and setting words.
// Maps by simple one-to-one rules: ASCII A–Z, full-width Ａ–Ｚ, the Latin-1
// capitals À–Þ (not ×), the basic Greek capitals (accented ones included) and
// the basic Cyrillic capitals Ѐ–Я. Everything else, the Latin Extended blocks
// and special cases such as İ or final sigma included, is left as it is.
// Invalid UTF-8 comes out as U+FFFD.
std::string ToLowerInvariant(std::string_view utf8);

}  // namespace engine
