#pragma once

#include <string>

#include "Scenes/DeckEdit/DeckEditSortKey.h"

namespace Zavel::Common::Utility {
class LoadChecker;
}

namespace Zavel::Scenes::DeckEdit::Prop {

class UIPropRecycleCell;

// What a prop cell asks of its list beyond the grid's own delegate.
class IPropRecycleCellDelegate {
public:
    virtual ~IPropRecycleCellDelegate() = default;
    virtual const std::string& GetCurrentCharaId() const = 0;
    virtual void OnPropCellLongPressed(UIPropRecycleCell& propCell) = 0;
    virtual void OnPropCellFavoriteButtonTapped(UIPropRecycleCell& propCell) = 0;
    virtual bool IsCurrentSortKey(DeckEditSortKey sortKey) const = 0;
    // What counts the loads of a cell's pictures as it draws; none once the list is up.
    virtual Zavel::Common::Utility::LoadChecker* CellDrawLoads() const = 0;
};

}  // namespace Zavel::Scenes::DeckEdit::Prop
