#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <set>

namespace engine {

// Work handed out to several workers, which may finish it in any order, is seen done in the
// order it was asked for: a turn counts as done only once it and every turn taken before it
// have finished. Thread-safe.
class InOrderCompletion {
public:
    using Turn = std::uint64_t;

    Turn Take();
    // Every turn taken must be finished once, or the later ones are never seen done.
    void Finish(Turn turn);
    bool IsSeenDone(Turn turn) const;
    // Blocks until the turn is seen done.
    void WaitFor(Turn turn) const;

private:
    mutable std::mutex mutex;
    mutable std::condition_variable advanced;
    Turn next = 0;
    std::atomic<Turn> doneBelow{0};  // every turn below it has finished
    std::set<Turn> finishedAhead;    // finished while an earlier turn still runs
};

}  // namespace engine
