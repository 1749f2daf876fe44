/*
 * Tells whether a given key is the one props are now sorted by, read afresh from the shared sort
 * state.
 */
#include "Scenes/DeckEdit/Prop/PropRecycleCellDelegateImpl.h"

#include "Scenes/DeckEdit/Sort/DeckEditSortController.h"

namespace Zavel::Scenes::DeckEdit::Prop {

bool PropRecycleCellDelegateImpl::IsCurrentSortKey(DeckEditSortKey sortKey) const {
    return DeckEditSortController::Instance().GetDeckEditSortState(SettingViewType::Prop).SortKey ==
           sortKey;
}

}  // namespace Zavel::Scenes::DeckEdit::Prop
