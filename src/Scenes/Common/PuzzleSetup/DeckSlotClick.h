#pragma once

#include <functional>

#include "Scenes/DeckEdit/SettingViewType.h"

namespace Zavel::Scenes::Common::PuzzleSetup {

// A deck slot's tap: the deck-edit view for the slot, and the slot's number (0 for the card).
using DeckSlotClick =
    std::function<void(Zavel::Scenes::DeckEdit::SettingViewType viewType, int slotNo)>;

}  // namespace Zavel::Scenes::Common::PuzzleSetup
