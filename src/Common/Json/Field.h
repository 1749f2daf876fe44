#pragma once

#include <string_view>

namespace Zavel::Common::Json {

// Leaves a field out of the writer's output, or out of the reader's filling.
enum class FieldMarker { None, DisableToJson, DisableFromJson };

template <class Owner, class M>
struct FieldInfo {
    std::string_view name;
    M Owner::*member;
    FieldMarker marker;
};

// A record lists its JSON fields once, as a static constexpr function:
//   static constexpr auto Fields() {
//       return std::tuple_cat(std::tuple{Field("gotQty", &GotItemData::gotQty)},
//       ItemData::Fields());
//   }
// The name is the JSON key. The order is the one on the wire: the record's own
// fields in declaration order, then those of its base, and so on up.
template <class Owner, class M>
constexpr FieldInfo<Owner, M> Field(std::string_view name, M Owner::*member,
                                    FieldMarker marker = FieldMarker::None) {
    return {name, member, marker};
}

template <class T>
concept JsonRecord = requires {
    T::Fields();
};

}  // namespace Zavel::Common::Json
