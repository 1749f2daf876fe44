#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Common/Json/ConvertData.h"
#include "Common/Json/Field.h"
#include "Common/Json/JsonReader.h"
#include "Common/Json/JsonTraits.h"
#include "Common/Json/ValueToString.h"

namespace Zavel::Common::Json {

// The one JSON reader and writer of the game. Records declare their fields
// with Fields() (see Field.h); enums their names with EnumNames (EnumNames.h).
// A std::optional field tells null from a value; lists are std::vector and
// maps OrderedMap, which keeps the order of its keys. Every failure throws
// JsonException; nothing is logged on success.
class JsonConverter {
public:
    static constexpr FieldMarker DisableToJson = FieldMarker::DisableToJson;
    static constexpr FieldMarker DisableFromJson = FieldMarker::DisableFromJson;

    // A record, a list or a map, without whitespace.
    template <class T>
    static std::string ToJson(const T& toJsonObject) {
        std::string out;
        ToJson(toJsonObject, out);
        return out;
    }
    // The same, written over `out`, whose room is used again: a stream of messages is written
    // without allocating.
    template <class T>
    static void ToJson(const T& toJsonObject, std::string& out) {
        static_assert(JsonRecord<T> || IsList<T> || IsMap<T>, "ToJson takes a record, list or map");
        out.clear();
        Detail::ValueToString(out, toJsonObject);
    }

    // A record or a map read from the text; no value when the text is null.
    template <class T>
    static std::optional<T> FromJson(std::string_view jsonString) {
        JsonValue value;
        return FromJson<T>(jsonString, value);
    }
    // The same, read through `scratch`, whose room is used again by the next text: a stream of
    // messages of one kind reads without allocating.
    template <class T>
    static std::optional<T> FromJson(std::string_view jsonString, JsonValue& scratch) {
        static_assert(JsonRecord<T> || IsMap<T>, "FromJson makes a record or a map");
        JsonReader::Read(jsonString, scratch);
        if (scratch.IsNull()) {
            return std::nullopt;
        }
        return Detail::ConvertData<T>(scratch);
    }
};

}  // namespace Zavel::Common::Json
