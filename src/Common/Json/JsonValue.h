#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Zavel::Common::Json {

class JsonValue;

using JsonArray = std::vector<JsonValue>;

// An object's members in the order of the text; keys are unique.
class JsonObject {
public:
    const JsonValue* Find(std::string_view key) const;

    std::vector<std::pair<std::string, JsonValue>> members;
};

// What the reader makes of a text before it is mapped onto a type. Null is
// kept apart from every other kind, and integers from doubles.
class JsonValue {
public:
    using Storage = std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, JsonArray,
                                 JsonObject>;

    JsonValue() = default;
    template <class T>
    explicit JsonValue(T value) : storage(std::move(value)) {}

    bool IsNull() const { return std::holds_alternative<std::nullptr_t>(storage); }

    template <class T>
    const T* As() const {
        return std::get_if<T>(&storage);
    }

    Storage storage = nullptr;
};

inline const JsonValue* JsonObject::Find(std::string_view key) const {
    for (const auto& [name, value] : members) {
        if (name == key) {
            return &value;
        }
    }
    return nullptr;
}

}  // namespace Zavel::Common::Json
