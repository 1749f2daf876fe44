/*
 * Carries the grid's taps and the sort state it has just applied out to the view, and asks the
 * view how many props there are in total.
 */
#pragma once

#include <cstddef>
#include <memory>

#include "Scenes/DeckEdit/DeckEditSortKey.h"

namespace Zavel::Scenes::DeckEdit::Prop {

class PropModel;

// What the prop list hands to its view.
class IPropListControllerDelegate {
public:
    virtual ~IPropListControllerDelegate() = default;
    virtual void OnPropElementTapped(const std::shared_ptr<PropModel>& prop) = 0;
    virtual void OnPropElementFavoriteButtonTapped(const std::shared_ptr<PropModel>& prop) = 0;
    virtual void OnSortComplete(DeckEditSortKey sortKey, bool isDescOrder) = 0;
    virtual std::size_t GetAllPropQty() const = 0;
};

}  // namespace Zavel::Scenes::DeckEdit::Prop
