/*
 * Holds a sort key with its direction, and names both fields for the JSON record.
 */
#pragma once

#include <tuple>

#include "Common/Json/Field.h"
#include "Scenes/DeckEdit/DeckEditSortKey.h"

namespace Zavel::Scenes::DeckEdit {

// One list view's sort choice: its key and direction.
struct DeckEditSortState {
    DeckEditSortKey SortKey = DeckEditSortKey::AcquiredTime;
    bool IsDescending = true;

    void SwitchOrder() { IsDescending = !IsDescending; }

    // These names are what stored records are matched by; renaming one would leave the choices
    // already saved under the old name unread.
    template <class Self = DeckEditSortState>
    static constexpr auto Fields() {
        return std::tuple{Zavel::Common::Json::Field("SortKey", &Self::SortKey),
                          Zavel::Common::Json::Field("IsDescending", &Self::IsDescending)};
    }
};

}  // namespace Zavel::Scenes::DeckEdit
