#pragma once

#include <span>
#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace Zavel::Common::Extensions {

// The array form: n − 1 swaps downwards, each partner drawn from the whole range.
// Kept exactly so, because block generation replays its draws from a seed.
template <class T>
void ShuffleArray(std::span<T> array) {
    const int n = static_cast<int>(array.size());
    for (int i = n - 1; i >= 1; --i) {
        int j = engine::Random::Shared().Range(0, n);
        std::swap(array[i], array[j]);
    }
}

// The list form: n swaps upwards, each partner drawn from the whole range.
template <class T>
void Shuffle(std::vector<T>& list) {
    const int n = static_cast<int>(list.size());
    if (n < 2) {
        return;
    }
    for (int i = 0; i < n; ++i) {
        int j = engine::Random::Shared().Range(0, n);
        std::swap(list[i], list[j]);
    }
}

template <class T>
bool IsNullOrEmpty(const std::vector<T>* list) {
    return list == nullptr || list->empty();
}

}  // namespace Zavel::Common::Extensions
