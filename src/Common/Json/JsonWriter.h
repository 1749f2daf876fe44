#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Zavel::Common::Json {

// The writer's text forms, appended to one growing buffer. No whitespace.
class JsonWriter {
public:
    // A quoted text. Backslash, quote, CR, LF and TAB take their short escapes;
    // every other character below U+0020 becomes \u00XX so that the output is
    // always valid JSON. Everything else, non-ASCII included, stays as it is.
    static void AppendString(std::string& out, std::string_view text);

    static void AppendInteger(std::string& out, std::int64_t value);
    // Beyond the signed 64-bit range, as a quoted number that reads back exactly.
    static void AppendUnsigned(std::string& out, std::uint64_t value);

    // The shortest decimal text that reads back to the same value (-0 keeps
    // its sign). Infinities and NaN have no JSON form: they throw JsonException.
    static void AppendFloat(std::string& out, float value);
    static void AppendDouble(std::string& out, double value);
};

}  // namespace Zavel::Common::Json
