/*
 * Turns a C++ value into JSON text by appending to one string that the caller owns. The type of
 * the value picks the branch at compile time, and optionals, lists, maps and records recurse into
 * their contents. For a record, ValueToString walks the Fields() tuple and hands each entry to
 * WriteField, which calls ValueToString again for the member. An exception leaves the text
 * appended so far in place.
 */
#pragma once

#include <string>
#include <type_traits>

#include "Common/Json/EnumNames.h"
#include "Common/Json/Field.h"
#include "Common/Json/JsonException.h"
#include "Common/Json/JsonTraits.h"
#include "Common/Json/JsonWriter.h"
#include "Common/Utility/DateTime.h"

namespace Zavel::Common::Json::Detail {

// Declared ahead because WriteField and ValueToString call each other.
template <class T>
void ValueToString(std::string& out, const T& value);

template <class T, class Field>
void WriteField(std::string& out, const T& record, const Field& field, bool& first) {
    // Leaving before `first` changes keeps the commas right: with a disabled, b = 1 and c = 2 the
    // record becomes {"b":1,"c":2}.
    if (field.marker == FieldMarker::DisableToJson) {
        return;
    }
    if (!first) {
        out += ',';
    }
    first = false;
    JsonWriter::AppendString(out, field.name);
    out += ':';
    ValueToString(out, record.*(field.member));
}

// Writes one value by the first rule that fits its type.
template <class T>
void ValueToString(std::string& out, const T& value) {
    if constexpr (IsOptional<T>) {
        if (value) {
            ValueToString(out, *value);
        } else {
            out += "null";
        }
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(NamedEnum<T>, "an enum needs an EnumNames table to travel in JSON");
        out += '"';
        // A value without a name still travels as a string: 42 becomes "42", quotes included.
        if (auto name = EnumToName(value)) {
            out += *name;
        } else {
            JsonWriter::AppendInteger(out, static_cast<std::int64_t>(value));
        }
        out += '"';
    } else if constexpr (std::is_same_v<T, std::string>) {
        JsonWriter::AppendString(out, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        // Must stay ahead of the integral branches, since bool is an integral type too and would
        // be written as a number.
        out += value ? "true" : "false";
    } else if constexpr (std::is_same_v<T, float>) {
        JsonWriter::AppendFloat(out, value);
    } else if constexpr (std::is_same_v<T, double>) {
        JsonWriter::AppendDouble(out, value);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        JsonWriter::AppendInteger(out, value);
    } else if constexpr (std::is_integral_v<T>) {
        JsonWriter::AppendUnsigned(out, value);
    } else if constexpr (std::is_same_v<T, Utility::DateTime>) {
        // Only so that records holding dates round-trip; nothing sends one.
        JsonWriter::AppendString(out, value.ToIsoString());
    } else if constexpr (IsList<T>) {
        out += '[';
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (i > 0) {
                out += ',';
            }
            ValueToString(out, value[i]);
        }
        out += ']';
    } else if constexpr (IsMap<T>) {
        if constexpr (!std::is_same_v<typename T::key_type, std::string>) {
            // Thrown at run time, even for an empty map, because this branch never looks at the
            // contents.
            throw JsonException("Json化するDictionaryのキーに指定できるのはstringだけ");
        } else {
            out += '{';
            bool first = true;
            for (const auto& [key, item] : value) {
                if (!first) {
                    out += ',';
                }
                first = false;
                JsonWriter::AppendString(out, key);
                out += ':';
                ValueToString(out, item);
            }
            out += '}';
        }
    } else if constexpr (JsonRecord<T>) {
        out += '{';
        bool first = true;
        // The fold runs left to right, so keys appear in Fields() order, and all calls share the
        // one `first`.
        std::apply([&](const auto&... field) { (WriteField(out, value, field, first), ...); },
                   T::Fields());
        out += '}';
    } else {
        static_assert(kUnsupported<T>, "this type has no JSON form");
    }
}

}  // namespace Zavel::Common::Json::Detail
