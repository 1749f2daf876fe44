/*
 * Reads typed fields out of JSON objects and writes them back, so handlers need no checks of their
 * own for presence and type. A missing key and a value of another type look the same to the
 * caller: an empty optional, a null pointer or an empty list. Object and array lookups return
 * pointers into the object passed in, valid only while that value stays in place.
 */
#include "tools/localserver/json_fields.h"

#include <utility>

namespace localserver {

std::optional<std::string> TextAt(const Json::JsonObject& object, std::string_view key) {
    const Json::JsonValue* value = object.Find(key);
    const std::string* text = value != nullptr ? value->As<std::string>() : nullptr;
    return text != nullptr ? std::optional(*text) : std::nullopt;
}

std::optional<std::int64_t> IntegerAt(const Json::JsonObject& object, std::string_view key) {
    const Json::JsonValue* value = object.Find(key);
    const std::int64_t* number = value != nullptr ? value->As<std::int64_t>() : nullptr;
    return number != nullptr ? std::optional(*number) : std::nullopt;
}

const Json::JsonObject* ObjectAt(const Json::JsonObject& object, std::string_view key) {
    const Json::JsonValue* value = object.Find(key);
    return value != nullptr ? value->As<Json::JsonObject>() : nullptr;
}

const Json::JsonArray* ArrayAt(const Json::JsonObject& object, std::string_view key) {
    const Json::JsonValue* value = object.Find(key);
    return value != nullptr ? value->As<Json::JsonArray>() : nullptr;
}

// The empty array is static, so the returned reference outlives the call and a loop over a null
// array simply runs zero times.
const Json::JsonArray& ItemsOf(const Json::JsonArray* array) {
    static const Json::JsonArray none;
    return array != nullptr ? *array : none;
}

// Replacing in place keeps the member's position and avoids adding a second one of the same name;
// a new key goes to the end.
void Put(Json::JsonObject& object, std::string_view key, Json::JsonValue value) {
    for (auto& [name, member] : object.members) {
        if (name == key) {
            member = std::move(value);
            return;
        }
    }
    object.members.emplace_back(std::string(key), std::move(value));
}

std::vector<std::int64_t> WordsAt(const Json::JsonObject& object, std::string_view key) {
    std::vector<std::int64_t> words;
    const Json::JsonValue* value = object.Find(key);
    const Json::JsonArray* array = value != nullptr ? value->As<Json::JsonArray>() : nullptr;
    if (array != nullptr) {
        for (const Json::JsonValue& word : *array) {
            const std::int64_t* number = word.As<std::int64_t>();
            // A non-integer element becomes 0 instead of being dropped, so later words keep their
            // index: [5, "x", 7] reads as 5, 0, 7.
            words.push_back(number != nullptr ? *number : 0);
        }
    }
    return words;
}

Json::JsonValue Words(const std::vector<std::int64_t>& words) {
    Json::JsonArray array;
    for (const std::int64_t word : words) {
        array.push_back(Integer(word));
    }
    return Json::JsonValue(std::move(array));
}

}  // namespace localserver
