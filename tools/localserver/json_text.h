#pragma once

#include <string>
#include <string_view>

#include "src/Common/Json/JsonValue.h"

namespace localserver {

namespace Json = Zavel::Common::Json;

// The game's JSON reader has no writer for untyped values; the server builds its answers
// untyped (from fixtures), so it writes them here with the game's own text forms.
std::string ToJsonText(const Json::JsonValue& value);
std::string ToJsonText(const Json::JsonObject& object);

// The object of a text, or Json::JsonException when the text is no JSON object.
Json::JsonObject ReadJsonObject(std::string_view text);

}  // namespace localserver
