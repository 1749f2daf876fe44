#pragma once

#include <string>

#include "Scenes/DeckEdit/Prop/IPropRecycleCellDelegate.h"
#include "engine/core/component.h"

namespace Zavel::Scenes::DeckEdit::Prop {

// The cells' delegate: forwards their asks to what the list does with them, and answers the
// sort key from the prop sort state.
class PropRecycleCellDelegateImpl : public engine::Component, public IPropRecycleCellDelegate {
public:
    const std::string& GetCurrentCharaId() const override { return getCurrentCharaId(); }
    void OnPropCellLongPressed(UIPropRecycleCell& propCell) override {
        executePropCellLongPressedAction(propCell);
    }
    void OnPropCellFavoriteButtonTapped(UIPropRecycleCell& propCell) override {
        executePropCellFavoriteButtonTappedAction(propCell);
    }
    bool IsCurrentSortKey(DeckEditSortKey sortKey) const override;

protected:
    virtual const std::string& getCurrentCharaId() const = 0;
    virtual void executePropCellLongPressedAction(UIPropRecycleCell& propCell) = 0;
    virtual void executePropCellFavoriteButtonTappedAction(UIPropRecycleCell& propCell) = 0;
};

}  // namespace Zavel::Scenes::DeckEdit::Prop
