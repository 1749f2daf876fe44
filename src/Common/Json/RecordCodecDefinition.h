#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Common/Json/JsonConverter.h"
#include "Common/Json/RecordCodec.h"

// Included only by the units that instantiate a record's codec:
//   template std::string RecordToJson(const SomeRequest&);
namespace Zavel::Common::Json {

template <class T>
std::string RecordToJson(const T& record) {
    return JsonConverter::ToJson(record);
}

template <class T>
std::optional<T> RecordFromJson(std::string_view json) {
    return JsonConverter::FromJson<T>(json);
}

}  // namespace Zavel::Common::Json
