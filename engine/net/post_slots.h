#pragma once

#include <array>
#include <atomic>
#include <cstddef>

namespace engine {

// Room for the work that other threads post to a socket's event loop, used again post after
// post: the loop's own recycling serves only the threads that run it, so every send from the
// game's thread took the heap. Work larger than a slot, or posted while every slot is taken,
// takes the heap as before. Safe on any thread.
class PostSlots {
public:
    static constexpr std::size_t kSlotBytes = 256;
    static constexpr std::size_t kSlotCount = 16;

    void* Allocate(std::size_t bytes, std::size_t alignment);
    void Free(void* p, std::size_t bytes, std::size_t alignment) noexcept;

private:
    struct alignas(std::max_align_t) Slot {
        std::byte bytes[kSlotBytes];
    };
    std::array<Slot, kSlotCount> slots;
    std::array<std::atomic<bool>, kSlotCount> taken{};
};

// The allocator that a posted handler names, so that the loop builds its work in the slots.
template <class T>
class PostSlotAllocator {
public:
    using value_type = T;

    explicit PostSlotAllocator(PostSlots& slots) noexcept : slots(&slots) {}
    template <class U>
    PostSlotAllocator(const PostSlotAllocator<U>& other) noexcept : slots(other.slots) {}

    T* allocate(std::size_t n) {
        return static_cast<T*>(slots->Allocate(n * sizeof(T), alignof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { slots->Free(p, n * sizeof(T), alignof(T)); }

    template <class U>
    bool operator==(const PostSlotAllocator<U>& other) const noexcept {
        return slots == other.slots;
    }
    template <class U>
    bool operator!=(const PostSlotAllocator<U>& other) const noexcept {
        return slots != other.slots;
    }

private:
    template <class U>
    friend class PostSlotAllocator;
    PostSlots* slots;
};

}  // namespace engine
