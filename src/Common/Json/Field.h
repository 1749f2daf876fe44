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
//   template <class Self = GotItemData>
//   static constexpr auto Fields() {
//       return std::tuple_cat(std::tuple{Field("gotQty", &Self::gotQty)}, ItemData::Fields());
//   }
// The name is the JSON key. The order is the one on the wire: the record's own
// fields in declaration order, then those of its base, and so on up. The template
// parameter defers the field tuple to the units that convert the record: as a plain
// function every unit that includes the record built it, which made a unit naming many
// records take a gigabyte.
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
