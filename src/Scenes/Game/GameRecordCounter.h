#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "Common/Utility/CryptoInt.h"

namespace Zavel::Scenes::Game {

// Masked counts by key, kept in the order the keys were first counted: the finish request lists
// them in that order. An entry, once made, stays.
template <class Key>
class GameRecordCounter {
public:
    using Entry = std::pair<Key, Zavel::Common::Utility::CryptoInt>;

    void Count(const Key& key) { Add(key, 1); }
    void Add(const Key& key, int add) {
        auto at = std::find_if(entries.begin(), entries.end(),
                               [&](const Entry& e) { return e.first == key; });
        if (at == entries.end()) {
            entries.emplace_back(key, Zavel::Common::Utility::CryptoInt{add});
        } else {
            at->second.Value(at->second.Value() + add);
        }
    }
    // 0 for a key never counted.
    int Get(const Key& key) const {
        auto at = std::find_if(entries.begin(), entries.end(),
                               [&](const Entry& e) { return e.first == key; });
        return at == entries.end() ? 0 : at->second.Value();
    }
    const std::vector<Entry>& Entries() const { return entries; }
    int Size() const { return static_cast<int>(entries.size()); }

private:
    std::vector<Entry> entries;
};

}  // namespace Zavel::Scenes::Game
