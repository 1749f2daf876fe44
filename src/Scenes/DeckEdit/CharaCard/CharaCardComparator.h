#pragma once

#include <functional>
#include <map>
#include <vector>

#include "Scenes/DeckEdit/DeckEditSortKey.h"

namespace Zavel::Scenes::DeckEdit {

class CharaCardModel;

// Orders the chara-card list by the chosen key, ties by the server's `orderNum`. Scene-wide:
// dropped when a deck edit scene ends.
class CharaCardComparator : public DeckEditSortSortKeySet {
public:
    static CharaCardComparator& Instance();
    static void Destroy();

    const std::vector<DeckEditSortKey>& SortKeys() const override { return sortKeys; }
    // Negative, 0 or positive; 0 for a key this list does not sort by.
    int Compare(const CharaCardModel& a, const CharaCardModel& b, DeckEditSortKey compareBy) const;

private:
    CharaCardComparator();

    std::vector<DeckEditSortKey> sortKeys;
    std::map<DeckEditSortKey, std::function<int(const CharaCardModel&, const CharaCardModel&)>>
        compareActions;
};

}  // namespace Zavel::Scenes::DeckEdit
