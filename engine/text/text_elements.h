#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// Text elements as the game's text walkers (unescaping, the JSON reader) see
// them: a base character with the combining marks (Mn, Mc, Me) that follow it.
// A character outside the basic plane, a surrogate pair in UTF-16, is one
// element. Nothing else joins: CR LF is two elements, so readers that compare
// an element with "\r" or "\n" see each; ZERO WIDTH JOINER, emoji modifiers and
// regional indicators stand alone. A mark after a control, a format character
// or another element-starting mark is an element of its own. An invalid byte
// sequence is one element, like the U+FFFD it reads as.

// Byte length of the element that starts at `offset` (below text.size()).
std::size_t TextElementLength(std::string_view text, std::size_t offset);

}  // namespace engine
