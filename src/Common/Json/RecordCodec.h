#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Zavel::Common::Json {

// A record's JSON text and back, declared without the converter: each record the game API
// sends or reads instantiates these once, in its own unit (RecordCodecDefinition.h), so that a
// unit which sends a request compiles a call instead of the whole conversion. A record used
// without its unit is an undefined reference at link time.
template <class T>
std::string RecordToJson(const T& record);

// No value when the text is null; throws JsonException as JsonConverter::FromJson does.
template <class T>
std::optional<T> RecordFromJson(std::string_view json);

}  // namespace Zavel::Common::Json
