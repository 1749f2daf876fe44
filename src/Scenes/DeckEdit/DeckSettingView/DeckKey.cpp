/*
 * Derives a deck's number and its two wrapped neighbours from one index, setting all four fields
 * together so that they always agree.
 */
#include "Scenes/DeckEdit/DeckSettingView/DeckKey.h"

#include "engine/core/log.h"

namespace Zavel::Scenes::DeckEdit {

namespace {
constexpr int kDeckCount = 5;
}

int DeckKey::ChangeIndex(int index) {
    if (index < 0 || index >= kDeckCount) {
        engine::Log::Warning("invalid deckIndex = " + std::to_string(index) + " replace to 0");
        index = 0;
    }
    Index = index;
    NextIndex = (index + 1) % kDeckCount;
    // Adding the count first keeps the remainder from going negative: index 0 gives 4 % 5 = 4.
    PreviousIndex = (index + kDeckCount - 1) % kDeckCount;
    Number = index + 1;
    return index;
}

}  // namespace Zavel::Scenes::DeckEdit
