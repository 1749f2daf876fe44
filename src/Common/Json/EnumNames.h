#pragma once

#include <concepts>
#include <optional>
#include <string_view>
#include <type_traits>

namespace Zavel::Common::Json {

template <class E>
struct EnumName {
    E value;
    std::string_view name;
};
template <class E>
EnumName(E, const char*) -> EnumName<E>;

// An enum travels by the names of its members. Its table is a constexpr
// function found by argument-dependent lookup, declared beside the enum (as a
// friend of the class when the enum is nested in one):
//   constexpr auto EnumNames(ItemType) { return std::array{EnumName{ItemType::none, "none"}, ...};
//   }
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    EnumNames(e);
};

// An enum whose members are bits that combine into a set says so beside its names:
//   constexpr bool EnumIsFlagSet(EBlockTarget) { return true; }
template <class E>
concept FlagSetEnum = NamedEnum<E> && requires(E e) {
    { EnumIsFlagSet(e) } -> std::same_as<bool>;
};

// How the enum fields of a record read. Names: one member name, matched case-sensitively.
// NamesDigitsFlags adds a text of decimal digits that names a member (or, for a flag set, a
// combination of its bits) and, for a flag set, several names joined by commas. A record opts
// in with `static constexpr auto JsonEnumText = EnumText::NamesDigitsFlags;`, and the records
// nested in it read the same way.
enum class EnumText { Names, NamesDigitsFlags };

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    static constexpr auto table = EnumNames(E{});
    for (const auto& entry : table) {
        if (entry.name == name) {
            return entry.value;
        }
    }
    return std::nullopt;
}

// No name for a value that is not a member.
template <NamedEnum E>
std::optional<std::string_view> EnumToName(E value) {
    static constexpr auto table = EnumNames(E{});
    for (const auto& entry : table) {
        if (entry.value == value) {
            return entry.name;
        }
    }
    return std::nullopt;
}

}  // namespace Zavel::Common::Json
