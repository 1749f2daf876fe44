#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/text/format_arg.h"

namespace engine {

// Format's text, with what did not fit its arguments: the first unclosed or
// malformed item, lone "}", index without an argument or pattern that cannot
// be applied, with its offset. For callers that report server texts.
struct FormattedText {
    std::string text;
    std::optional<std::string> fault;
};

FormattedText FormatWithFault(std::string_view format, std::span<const FormatArg> args);

}  // namespace engine
