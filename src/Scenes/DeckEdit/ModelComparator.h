#pragma once

#include <compare>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "Scenes/DeckEdit/DeckEditSortKey.h"

namespace Zavel::Scenes::DeckEdit {

// -1, 0 or 1 for a before, equal to or after b.
template <class T>
int ThreeWay(const T& a, const T& b) {
    const auto order = a <=> b;
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

// A list's keys and their comparisons, ties by the server's `orderNum` of the models' records
// unless the list names another tie-break; a key the list does not sort by compares every pair
// equal.
template <class Model>
class ModelComparator : public DeckEditSortSortKeySet {
public:
    using Comparison = std::function<int(const Model&, const Model&)>;

    const std::vector<DeckEditSortKey>& SortKeys() const override { return sortKeys; }
    int Compare(const Model& a, const Model& b, DeckEditSortKey compareBy) const {
        const auto action = compareActions.find(compareBy);
        if (action == compareActions.end()) {
            return 0;
        }
        const int result = action->second(a, b);
        if (result != 0) {
            return result;
        }
        return tieBreak ? tieBreak(a, b) : ThreeWay(a.Data->orderNum, b.Data->orderNum);
    }

protected:
    void Add(DeckEditSortKey key, Comparison comparison) {
        sortKeys.push_back(key);
        compareActions[key] = std::move(comparison);
    }
    void SetTieBreak(Comparison comparison) { tieBreak = std::move(comparison); }

private:
    std::vector<DeckEditSortKey> sortKeys;
    std::map<DeckEditSortKey, Comparison> compareActions;
    Comparison tieBreak;
};

}  // namespace Zavel::Scenes::DeckEdit
