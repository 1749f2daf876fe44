// Replaces the global operator new of the benchmark program with one that counts.
#include "allocation_counter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Counts calls and is never lowered by a delete, unlike liveBytes.
std::atomic<std::uint64_t> allocations{0};
std::atomic<std::int64_t> liveBytes{0};
// Needs no atomic, since each thread touches only its own copy.
thread_local std::uint64_t threadAllocations = 0;

std::atomic<std::int64_t> peakBytes{0};

// Books the usable size of the block, not the size asked for, because Release can only ask malloc
// for the former and both sides must match.
void* Counted(void* p) {
    const auto size = static_cast<std::int64_t>(malloc_usable_size(p));
    const std::int64_t now = liveBytes.fetch_add(size, std::memory_order_relaxed) + size;
    std::int64_t peak = peakBytes.load(std::memory_order_relaxed);
    // A failed exchange reloads peak, so the loop ends once another thread has stored a higher
    // one: with now 500 and peak 400, a rival's 600 stops it.
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
    return p;
}

void Release(void* p) {
    if (p != nullptr) {
        // The size must be read before free, after which the block may not be touched.
        liveBytes.fetch_sub(static_cast<std::int64_t>(malloc_usable_size(p)),
                            std::memory_order_relaxed);
        std::free(p);
    }
}

void* Allocate(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    ++threadAllocations;
    // malloc(0) may return null, which would be taken for a failure, so an empty request asks for
    // one byte.
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return Counted(p);
    }
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    ++threadAllocations;
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment.
    const std::size_t rounded = (size + align - 1) / align * align;
    if (void* p = std::aligned_alloc(align, rounded == 0 ? align : rounded)) {
        return Counted(p);
    }
    throw std::bad_alloc();
}
}  // namespace

std::uint64_t bench::AllocationCount() {
    return allocations.load(std::memory_order_relaxed);
}

std::uint64_t bench::ThreadAllocationCount() {
    return threadAllocations;
}

std::int64_t bench::HeapBytesInUse() {
    return liveBytes.load(std::memory_order_relaxed);
}

std::int64_t bench::HeapPeakBytes() {
    return peakBytes.load(std::memory_order_relaxed);
}

void bench::ResetHeapPeak() {
    // The new peak starts from the bytes still in use, not from zero.
    peakBytes.store(liveBytes.load(std::memory_order_relaxed), std::memory_order_relaxed);
}

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
// The nothrow forms may not throw, so the failure of Allocate becomes null here.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
// All forms of delete share Release, since free takes blocks from both malloc and aligned_alloc;
// the size and alignment arguments are not needed.
void operator delete(void* p) noexcept {
    Release(p);
}
void operator delete[](void* p) noexcept {
    Release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    Release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    Release(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    Release(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    Release(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    Release(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    Release(p);
}
