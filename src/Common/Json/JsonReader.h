#pragma once

#include <string_view>

#include "Common/Json/JsonValue.h"

namespace Zavel::Common::Json {

// The reader's grammar: a lenient JSON in which commas between members and
// elements are optional, object keys may go unquoted, and the text is walked
// by text elements (a character with its combining marks).
class JsonReader {
public:
    // Nesting of objects and arrays beyond this is refused, so that a hostile
    // text cannot exhaust the stack.
    static constexpr int MaxDepth = 256;

    // The top-level value: an object, or null. Text after it is ignored.
    // Throws JsonException("json format error") on any grammar fault.
    static JsonValue Read(std::string_view text);
    // The same into `into`, whose strings and lists are used again where the text has the same
    // shape as the one read before: texts of one kind read without allocating. After a throw
    // `into` holds part of the text.
    static void Read(std::string_view text, JsonValue& into);
};

}  // namespace Zavel::Common::Json
