#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/Common/Json/JsonValue.h"

namespace localserver {

namespace Json = Zavel::Common::Json;

// Reading the keys of a request and building answers, without a record type per answer.
// A key that is absent or of another kind reads as nothing.
std::optional<std::string> TextAt(const Json::JsonObject& object, std::string_view key);
std::optional<std::int64_t> IntegerAt(const Json::JsonObject& object, std::string_view key);
const Json::JsonObject* ObjectAt(const Json::JsonObject& object, std::string_view key);
const Json::JsonArray* ArrayAt(const Json::JsonObject& object, std::string_view key);
// The array itself, or an empty one when it is missing: a loop over it copies nothing, and what
// it points into outlives the loop.
const Json::JsonArray& ItemsOf(const Json::JsonArray* array);
// The 64-bit words of an array of integers (a non-integer counts 0); empty when missing.
std::vector<std::int64_t> WordsAt(const Json::JsonObject& object, std::string_view key);

// Replaces the key in its place, or adds it at the end.
void Put(Json::JsonObject& object, std::string_view key, Json::JsonValue value);

inline Json::JsonValue Text(std::string text) {
    return Json::JsonValue(std::move(text));
}
inline Json::JsonValue Integer(std::int64_t value) {
    return Json::JsonValue(value);
}
inline Json::JsonValue Flag(bool value) {
    return Json::JsonValue(value);
}
inline Json::JsonValue Null() {
    return Json::JsonValue();
}
inline Json::JsonValue Object(Json::JsonObject object) {
    return Json::JsonValue(std::move(object));
}
// An array of the 64-bit words, as WordsAt reads them back.
Json::JsonValue Words(const std::vector<std::int64_t>& words);

}  // namespace localserver
