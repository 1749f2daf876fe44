#pragma once

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>

#include "engine/text/format_arg.h"

namespace engine {

// Composite formatting as the game's message texts are written:
// "{index[,alignment][:pattern]}" with a zero-based argument index; a positive
// alignment pads on the left and a negative one on the right, to that many
// UTF-16 units; "{{" and "}}" are literal braces. Without a pattern integers
// are plain, doubles take their shortest form (FormatShortest), bools are
// "True" or "False" and texts are copied. Numbers apply the pattern as
// FormatNumber does; texts and bools ignore it.
//
// Never throws: message texts come from the server and may not fit the
// arguments the game has for them. An item whose index has no argument, or
// whose pattern cannot be applied, stays as written ("{2}"), so the rest of the
// sentence still reads and the gap shows; a brace that does not start a
// well-formed item, or a lone "}", is kept as a literal brace.
// FormatWithFault (format_fault.h) also says what did not fit.
std::string Format(std::string_view format, std::span<const FormatArg> args);

// Anything a FormatArg is made from; a list of arguments takes the span overload.
template <typename T>
concept FormatArgSource = std::constructible_from<FormatArg, const T&>;

template <FormatArgSource... Args>
std::string Format(std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return Format(format, std::span<const FormatArg>(list));
}

}  // namespace engine
