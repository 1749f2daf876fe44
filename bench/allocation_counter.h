#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace bench {

// Heap allocations made so far by this program (every operator new), across threads.
std::uint64_t AllocationCount();
// Those made by the calling thread alone: a frame's own, apart from the servers and sockets
// that run beside it in the same program.
std::uint64_t ThreadAllocationCount();
// Bytes of the heap that operator new has handed out and not had back, across threads.
std::int64_t HeapBytesInUse();
// The most HeapBytesInUse has been since the last ResetHeapPeak: a peak inside one call that
// a sampler between calls would miss.
std::int64_t HeapPeakBytes();
void ResetHeapPeak();

// Counts the allocations of a benchmark's timed loop and reports them per iteration.
class AllocationMeter {
public:
    explicit AllocationMeter(benchmark::State& state) : state(state), start(AllocationCount()) {}
    AllocationMeter(const AllocationMeter&) = delete;
    ~AllocationMeter() {
        state.counters["allocs_per_iter"] = benchmark::Counter(
            static_cast<double>(AllocationCount() - start), benchmark::Counter::kAvgIterations);
    }

private:
    benchmark::State& state;
    std::uint64_t start;
};

}  // namespace bench
