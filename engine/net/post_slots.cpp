/*
 * Lends fixed slots to blocks that fit and takes the heap for the rest. Free tells the two apart
 * by address alone, so a block must go back to the object that gave it out.
 */
#include "engine/net/post_slots.h"

#include <cstdint>
#include <new>

namespace engine {

void* PostSlots::Allocate(std::size_t bytes, std::size_t alignment) {
    if (bytes <= kSlotBytes && alignment <= alignof(Slot)) {
        for (std::size_t i = 0; i < kSlotCount; ++i) {
            bool expected = false;
            // The load passes over taken slots cheaply; the exchange settles a race for a free
            // one. Its acquire pairs with the release in Free.
            if (!taken[i].load(std::memory_order_relaxed) &&
                taken[i].compare_exchange_strong(expected, true, std::memory_order_acquire)) {
                return slots[i].bytes;
            }
        }
    }
    if (alignment > __STDCPP_DEFAULT_NEW_ALIGNMENT__) {
        return ::operator new (bytes, std::align_val_t{alignment});
    }
    return ::operator new(bytes);
}

void PostSlots::Free(void* p, std::size_t bytes, std::size_t alignment) noexcept {
    const auto at = reinterpret_cast<std::uintptr_t>(p);
    const auto first = reinterpret_cast<std::uintptr_t>(slots.data());
    if (at >= first && at < first + sizeof(slots)) {
        // An offset of 512 bytes is slot 2.
        taken[(at - first) / sizeof(Slot)].store(false, std::memory_order_release);
        return;
    }
    if (alignment > __STDCPP_DEFAULT_NEW_ALIGNMENT__) {
        ::operator delete (p, bytes, std::align_val_t{alignment});
    } else {
        ::operator delete(p, bytes);
    }
}

}  // namespace engine
