#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace Zavel::Common::Json {

// The indices of a vector's entries by the hashes of their keys, so that the vector alone
// holds the keys: open addressing, at most half full, one allocation however many keys.
// Each slot keeps its key's hash beside the index, so that a probe reads an entry only when
// the hashes agree, and the table grows without hashing its keys again.
class KeyIndex {
public:
    static constexpr std::uint32_t kNone = ~std::uint32_t{0};

    bool Empty() const { return slots.empty(); }

    // The index of the key with this hash for which matches(index) holds, or kNone.
    template <class Matches>
    std::uint32_t Find(std::size_t hash, Matches&& matches) const {
        const std::uint32_t tag = Tag(hash);
        const std::size_t mask = slots.size() - 1;
        for (std::size_t s = tag & mask;; s = (s + 1) & mask) {
            const Slot slot = slots[s];
            if (slot.index == 0) {
                return kNone;
            }
            if (slot.tag == tag && matches(slot.index - 1)) {
                return slot.index - 1;
            }
        }
    }

    // Adds index, the next one, of a key known to be absent.
    void Add(std::size_t hash, std::uint32_t index) {
        const std::size_t count = std::size_t{index} + 1;
        if (count > Room()) {
            grow(count * 2);
        }
        place(Tag(hash), index);
    }

    // How many keys fit before the table grows.
    std::size_t Room() const { return slots.size() / 2; }

    // Indexes the first count entries, with room for at least room keys.
    template <class HashAt>
    void Rebuild(std::size_t count, std::size_t room, HashAt&& hashAt) {
        slots.assign(SlotsFor(room), Slot{});
        for (std::uint32_t i = 0; i < count; ++i) {
            place(Tag(hashAt(i)), i);
        }
    }

private:
    struct Slot {
        std::uint32_t tag = 0;    // the low half of the key's hash
        std::uint32_t index = 0;  // index + 1; 0 is free
    };

    static std::uint32_t Tag(std::size_t hash) { return static_cast<std::uint32_t>(hash); }
    static std::size_t SlotsFor(std::size_t room) {
        return std::bit_ceil(std::max<std::size_t>(room * 2, 32));
    }

    void grow(std::size_t room) {
        const std::vector<Slot> old = std::exchange(slots, std::vector<Slot>(SlotsFor(room)));
        for (const Slot& slot : old) {
            if (slot.index != 0) {
                place(slot.tag, slot.index - 1);
            }
        }
    }

    void place(std::uint32_t tag, std::uint32_t index) {
        const std::size_t mask = slots.size() - 1;
        std::size_t s = tag & mask;
        while (slots[s].index != 0) {
            s = (s + 1) & mask;
        }
        slots[s] = Slot{tag, index + 1};
    }

    std::vector<Slot> slots;
};

}  // namespace Zavel::Common::Json
