#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Json/OrderedMap.h"
#include "Scenes/DeckEdit/Sort/DeckEditSortState.h"

namespace Zavel::Scenes::DeckEdit {

// The sort choice of every list view by the view's name, kept on the device.
class DeckEditSortSaveData {
public:
    using StatusMap = Zavel::Common::Json::OrderedMap<std::string, DeckEditSortState>;

    // The stored record; none stored (or unreadable) is `defaultStatus`.
    static DeckEditSortSaveData Load(const StatusMap& defaultStatus);
    void Save() const;

    // Null for a view the record lacks.
    const DeckEditSortState* GetSortState(const std::string& viewName) const;

    StatusMap sortStatus;

    template <class Self = DeckEditSortSaveData>
    static constexpr auto Fields() {
        return std::tuple{Zavel::Common::Json::Field("sortStatus", &Self::sortStatus)};
    }
};

}  // namespace Zavel::Scenes::DeckEdit
