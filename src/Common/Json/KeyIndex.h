#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Zavel::Common::Json {

// The indices of a vector's entries by the hashes of their keys, so that the vector alone
// holds the keys: open addressing, at most half full, one allocation however many keys.
class KeyIndex {
public:
    static constexpr std::uint32_t kNone = ~std::uint32_t{0};

    bool Empty() const { return slots.empty(); }

    // The index of the key with this hash for which matches(index) holds, or kNone.
    template <class Matches>
    std::uint32_t Find(std::size_t hash, Matches&& matches) const {
        const std::size_t mask = slots.size() - 1;
        for (std::size_t s = hash & mask;; s = (s + 1) & mask) {
            const std::uint32_t slot = slots[s];
            if (slot == 0) {
                return kNone;
            }
            if (matches(slot - 1)) {
                return slot - 1;
            }
        }
    }

    // Adds index, the next one, of a key known to be absent; when the table fills up it is
    // built anew from hashAt(i) of every index up to it.
    template <class HashAt>
    void Add(std::size_t hash, std::uint32_t index, HashAt&& hashAt) {
        const std::size_t count = std::size_t{index} + 1;
        if (count > Room()) {
            Rebuild(count, count * 2, hashAt);
        } else {
            place(hash, index);
        }
    }

    // How many keys fit before the table is built anew.
    std::size_t Room() const { return slots.size() / 2; }

    // Indexes the first count entries, with room for at least room keys.
    template <class HashAt>
    void Rebuild(std::size_t count, std::size_t room, HashAt&& hashAt) {
        slots.assign(std::bit_ceil(std::max<std::size_t>(room * 2, 32)), 0);
        for (std::uint32_t i = 0; i < count; ++i) {
            place(hashAt(i), i);
        }
    }

private:
    void place(std::size_t hash, std::uint32_t index) {
        const std::size_t mask = slots.size() - 1;
        std::size_t s = hash & mask;
        while (slots[s] != 0) {
            s = (s + 1) & mask;
        }
        slots[s] = index + 1;
    }

    std::vector<std::uint32_t> slots;  // index + 1; 0 is free
};

}  // namespace Zavel::Common::Json
