/*
 * Turns untyped JSON values into text and reads a text back into an object. Append and
 * AppendObject call each other down the tree, adding to one string that the ToJsonText overloads
 * start empty; strings and numbers get their form from JsonWriter. Reading leaves the parsing to
 * JsonReader, then checks that the top value is an object.
 */
#include "tools/localserver/json_text.h"

#include <type_traits>
#include <variant>

#include "src/Common/Json/JsonException.h"
#include "src/Common/Json/JsonReader.h"
#include "src/Common/Json/JsonWriter.h"

namespace localserver {
namespace {

void Append(std::string& out, const Json::JsonValue& value);

void AppendObject(std::string& out, const Json::JsonObject& object) {
    out += '{';
    bool first = true;
    for (const auto& [key, member] : object.members) {
        // The comma goes before each member but the first, so two members give {"a":1,"b":2} and
        // an empty object gives {}.
        out += first ? "" : ",";
        first = false;
        Json::JsonWriter::AppendString(out, key);
        out += ':';
        Append(out, member);
    }
    out += '}';
}

void Append(std::string& out, const Json::JsonValue& value) {
    std::visit(
        [&out](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // Types are matched exactly, so a bool is written as true or false and not as an
            // integer. Whatever kind is left for the last branch must be an object, or
            // AppendObject does not compile.
            if constexpr (std::is_same_v<T, std::nullptr_t>) {
                out += "null";
            } else if constexpr (std::is_same_v<T, bool>) {
                out += v ? "true" : "false";
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                Json::JsonWriter::AppendInteger(out, v);
            } else if constexpr (std::is_same_v<T, double>) {
                Json::JsonWriter::AppendDouble(out, v);
            } else if constexpr (std::is_same_v<T, std::string>) {
                Json::JsonWriter::AppendString(out, v);
            } else if constexpr (std::is_same_v<T, Json::JsonArray>) {
                out += '[';
                for (std::size_t i = 0; i < v.size(); ++i) {
                    out += i == 0 ? "" : ",";
                    Append(out, v[i]);
                }
                out += ']';
            } else {
                AppendObject(out, v);
            }
        },
        value.storage);
}

}  // namespace

std::string ToJsonText(const Json::JsonValue& value) {
    std::string out;
    Append(out, value);
    return out;
}

std::string ToJsonText(const Json::JsonObject& object) {
    std::string out;
    AppendObject(out, object);
    return out;
}

Json::JsonObject ReadJsonObject(std::string_view text) {
    Json::JsonValue value = Json::JsonReader::Read(text);
    auto* object = std::get_if<Json::JsonObject>(&value.storage);
    if (object == nullptr) {
        throw Json::JsonException("not a JSON object");
    }
    // Moved out of the local value, which ends here anyway.
    return std::move(*object);
}

}  // namespace localserver
