#pragma once

namespace Zavel::Scenes::DeckEdit {

// The deck on display and its neighbours, which wrap round the five decks.
struct DeckKey {
    // An index outside 0 to 4 is reported and replaced by 0; returns the index used.
    int ChangeIndex(int index);

    int Index = 0;
    int NextIndex = 1;
    int PreviousIndex = 4;
    int Number = 1;
};

}  // namespace Zavel::Scenes::DeckEdit
