#include "Common/Json/ConvertData.h"

#include <string>

#include "engine/core/log.h"

namespace Zavel::Common::Json::Detail {

void LogFieldFailure(std::string_view fieldName) {
    engine::Log::Error(std::string("json parse error : target field name=").append(fieldName));
}

void LogSkippedEntry(std::string_view why) {
    engine::Log::Error(std::string("json parse error : an unreadable list entry left out (")
                           .append(why)
                           .append(")"));
}

void ThrowConvertError(std::string_view what) {
    throw JsonException(std::string("json convert error : ").append(what));
}

std::string_view TrimNumberText(std::string_view text) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace Zavel::Common::Json::Detail
