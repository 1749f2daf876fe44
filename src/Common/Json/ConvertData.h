#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>

#include "Common/Json/EnumNames.h"
#include "Common/Json/Field.h"
#include "Common/Json/JsonException.h"
#include "Common/Json/JsonNumber.h"
#include "Common/Json/JsonTraits.h"
#include "Common/Json/JsonValue.h"
#include "Common/Utility/DateTime.h"

namespace Zavel::Common::Json::Detail {

// Logs "json parse error : target field name=<name>" for a field that failed.
void LogFieldFailure(std::string_view fieldName);

[[noreturn]] void ThrowConvertError(std::string_view what);

// Logs that a list entry that could not be read was left out.
void LogSkippedEntry(std::string_view why);

// A record that the server may send in a kind this client does not know, where the rest of the
// answer is still of use without it, says so beside its fields:
//   static constexpr bool JsonSkipUnreadable = true;
// In a list, such an entry that fails to read is left out with one log line instead of failing
// the whole answer.
template <class T>
constexpr bool SkipsUnreadable() {
    if constexpr (requires { T::JsonSkipUnreadable; }) {
        return T::JsonSkipUnreadable;
    } else {
        return false;
    }
}

std::string_view TrimNumberText(std::string_view text);

// One piece of an enum text under EnumText::NamesDigitsFlags: the member's value, or none.
template <NamedEnum E>
std::optional<std::int64_t> EnumPieceValue(std::string_view piece) {
    piece = TrimNumberText(piece);
    if (auto member = EnumFromName<E>(piece)) {
        return static_cast<std::int64_t>(*member);
    }
    const bool digits = !piece.empty() && piece.find_first_not_of("0123456789") == piece.npos;
    if (!digits) {
        return std::nullopt;
    }
    auto number = ParseJsonInteger(piece);
    // A number beyond the enum's own type would wrap onto some member.
    if (!number || static_cast<std::int64_t>(static_cast<E>(*number)) != *number) {
        return std::nullopt;
    }
    if constexpr (FlagSetEnum<E>) {
        std::int64_t bits = 0;
        for (const auto& entry : EnumNames(E{})) {
            bits |= static_cast<std::int64_t>(entry.value);
        }
        return (*number & ~bits) == 0 ? number : std::nullopt;
    } else {
        return EnumToName(static_cast<E>(*number)) ? number : std::nullopt;
    }
}

// A digit text naming no member, an unknown name or a comma outside a flag set is refused:
// a value outside the enum must never reach the code that switches on it.
template <NamedEnum E>
E EnumFromText(std::string_view text) {
    if constexpr (FlagSetEnum<E>) {
        std::int64_t bits = 0;
        while (true) {
            const std::size_t comma = text.find(',');
            auto piece = EnumPieceValue<E>(text.substr(0, comma));
            if (!piece) {
                ThrowConvertError("text does not name members of the flag set");
            }
            bits |= *piece;
            if (comma == text.npos) {
                return static_cast<E>(bits);
            }
            text.remove_prefix(comma + 1);
        }
    } else {
        auto value = EnumPieceValue<E>(text);
        if (!value) {
            ThrowConvertError("text does not name a member of the enum");
        }
        return static_cast<E>(*value);
    }
}

template <class T>
constexpr EnumText RecordEnumText(EnumText outer) {
    if constexpr (requires { T::JsonEnumText; }) {
        return T::JsonEnumText == EnumText::NamesDigitsFlags ? T::JsonEnumText : outer;
    } else {
        return outer;
    }
}

template <class T>
T CheckedInteger(std::int64_t value) {
    if constexpr (std::is_unsigned_v<T>) {
        if (value < 0 || static_cast<std::uint64_t>(value) > std::numeric_limits<T>::max()) {
            ThrowConvertError("value out of range");
        }
    } else if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max()) {
        ThrowConvertError("value out of range");
    }
    return static_cast<T>(value);
}

// A fraction goes to the nearest integer, ties to even.
template <class T>
T RoundedInteger(double value) {
    const double rounded = std::nearbyint(value);
    // 2^64 and 2^63 are exact doubles; the bounds of narrower types are too.
    double upper = 0;
    if constexpr (std::is_same_v<T, std::uint64_t>) {
        upper = 18446744073709551616.0;
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        upper = 9223372036854775808.0;
    } else {
        upper = static_cast<double>(std::numeric_limits<T>::max()) + 1.0;
    }
    const double lower = static_cast<double>(std::numeric_limits<T>::min());
    if (!(rounded >= lower && rounded < upper)) {
        ThrowConvertError("value out of range");
    }
    return static_cast<T>(rounded);
}

template <class T>
T IntegerFrom(const JsonValue& value) {
    if (const auto* integer = value.As<std::int64_t>()) {
        return CheckedInteger<T>(*integer);
    }
    if (const auto* real = value.As<double>()) {
        return RoundedInteger<T>(*real);
    }
    if (const auto* text = value.As<std::string>()) {
        const std::string_view number = TrimNumberText(*text);
        if (auto integer = ParseJsonInteger(number)) {
            return CheckedInteger<T>(*integer);
        }
        if constexpr (std::is_same_v<T, std::uint64_t>) {
            if (auto big = ParseJsonUnsigned(number)) {
                return *big;
            }
        }
        ThrowConvertError("text is not an integer");
    }
    ThrowConvertError("value is not a number");
}

template <class T>
T RealFrom(const JsonValue& value) {
    double result = 0;
    if (const auto* integer = value.As<std::int64_t>()) {
        result = static_cast<double>(*integer);
    } else if (const auto* real = value.As<double>()) {
        result = *real;
    } else if (const auto* text = value.As<std::string>()) {
        auto parsed = ParseJsonDouble(TrimNumberText(*text));
        if (!parsed) {
            ThrowConvertError("text is not a number");
        }
        result = *parsed;
    } else {
        ThrowConvertError("value is not a number");
    }
    if constexpr (std::is_same_v<T, float>) {
        if (std::abs(result) > std::numeric_limits<float>::max()) {
            ThrowConvertError("value out of range");
        }
    }
    return static_cast<T>(result);
}

template <class T>
T& Expect(JsonValue& value, std::string_view what) {
    T* typed = std::get_if<T>(&value.storage);
    if (!typed) {
        ThrowConvertError(what);
    }
    return *typed;
}

// Texts and keys are moved out of the parsed value, which is converted once and dropped.
template <class T>
T ConvertData(JsonValue& baseData, EnumText enumText = EnumText::Names);

// The member named key, searched from member `next` on and then from the start; `next` is left
// after the one found, as a record's fields mostly come in the order they are looked up.
inline JsonValue* FindMember(JsonObject& object, std::string_view key, std::size_t& next) {
    const std::size_t count = object.members.size();
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t i = next + k < count ? next + k : next + k - count;
        if (object.members[i].first == key) {
            next = i + 1;
            return &object.members[i].second;
        }
    }
    return nullptr;
}

template <class T, class Field>
void StoreField(JsonObject& object, std::size_t& next, T& record, const Field& field,
                EnumText enumText) {
    if (field.marker == FieldMarker::DisableFromJson) {
        return;
    }
    JsonValue* item = FindMember(object, field.name, next);
    if (!item) {
        return;
    }
    using Member = std::remove_cvref_t<decltype(record.*(field.member))>;
    try {
        record.*(field.member) = ConvertData<Member>(*item, enumText);
    } catch (...) {
        LogFieldFailure(field.name);
        throw;
    }
}

// Maps a parsed value onto a type by the first rule that fits the type.
template <class T>
T ConvertData(JsonValue& baseData, EnumText enumText) {
    if constexpr (IsOptional<T>) {
        if (baseData.IsNull()) {
            return std::nullopt;
        }
        return ConvertData<typename T::value_type>(baseData, enumText);
    } else {
        if (baseData.IsNull()) {
            return T{};
        }
        if constexpr (std::is_enum_v<T>) {
            static_assert(NamedEnum<T>, "an enum needs an EnumNames table to travel in JSON");
            const auto& text = Expect<std::string>(baseData, "value is not a text");
            if (enumText == EnumText::NamesDigitsFlags) {
                return EnumFromText<T>(text);
            }
            auto member = EnumFromName<T>(text);
            if (!member) {
                ThrowConvertError("text is not a member name of the enum");
            }
            return *member;
        } else if constexpr (std::is_same_v<T, std::string>) {
            return std::move(Expect<std::string>(baseData, "value is not a text"));
        } else if constexpr (std::is_same_v<T, bool>) {
            return Expect<bool>(baseData, "value is not a bool");
        } else if constexpr (std::is_floating_point_v<T>) {
            return RealFrom<T>(baseData);
        } else if constexpr (std::is_integral_v<T>) {
            return IntegerFrom<T>(baseData);
        } else if constexpr (std::is_same_v<T, Utility::DateTime>) {
            auto date =
                Utility::DateTime::Parse(Expect<std::string>(baseData, "value is not a text"));
            if (!date) {
                ThrowConvertError("text is not a date and time");
            }
            return *date;
        } else if constexpr (IsList<T>) {
            auto& array = Expect<JsonArray>(baseData, "value is not an array");
            T result;
            result.reserve(array.size());
            for (auto& element : array) {
                if constexpr (SkipsUnreadable<typename T::value_type>()) {
                    try {
                        result.push_back(ConvertData<typename T::value_type>(element, enumText));
                    } catch (const JsonException& e) {
                        LogSkippedEntry(e.what());
                    }
                } else {
                    result.push_back(ConvertData<typename T::value_type>(element, enumText));
                }
            }
            return result;
        } else if constexpr (IsMap<T>) {
            using Key = typename T::key_type;
            auto& object = Expect<JsonObject>(baseData, "value is not an object");
            T result;
            result.Reserve(object.members.size());
            for (auto& [key, item] : object.members) {
                if constexpr (std::is_same_v<Key, std::string>) {
                    result.Set(std::move(key),
                               ConvertData<typename T::mapped_type>(item, enumText));
                } else if constexpr (NamedEnum<Key>) {
                    auto member = EnumFromName<Key>(key);
                    if (!member) {
                        ThrowConvertError("key is not a member name of the enum");
                    }
                    result.Set(*member, ConvertData<typename T::mapped_type>(item, enumText));
                } else {
                    ThrowConvertError("map keys must be texts or enums");
                }
            }
            return result;
        } else if constexpr (JsonRecord<T>) {
            auto& object = Expect<JsonObject>(baseData, "value is not an object");
            T result{};
            const EnumText fieldText = RecordEnumText<T>(enumText);
            std::size_t next = 0;
            std::apply(
                [&](const auto&... field) {
                    (StoreField(object, next, result, field, fieldText), ...);
                },
                T::Fields());
            return result;
        } else {
            static_assert(kUnsupported<T>, "this type has no JSON form");
        }
    }
}

}  // namespace Zavel::Common::Json::Detail
