/*
 * Hands out rising turn numbers and keeps one count, doneBelow, that advances only over an
 * unbroken run of finished turns. It changes under the mutex, while IsSeenDone reads it without
 * locking.
 */
#include "engine/assets/in_order_completion.h"

namespace engine {

InOrderCompletion::Turn InOrderCompletion::Take() {
    std::lock_guard lock(mutex);
    return next++;
}

void InOrderCompletion::Finish(Turn turn) {
    std::lock_guard lock(mutex);
    Turn below = doneBelow.load(std::memory_order_relaxed);
    if (turn != below) {
        finishedAhead.insert(turn);
        return;
    }
    ++below;
    // If turn 2 finished early, finishing turn 1 moves the count to 2 and then, through the set,
    // to 3.
    for (auto it = finishedAhead.begin(); it != finishedAhead.end() && *it == below;
         it = finishedAhead.erase(it)) {
        ++below;
    }
    // Release: whoever sees the turn done also sees what its worker wrote before finishing.
    doneBelow.store(below, std::memory_order_release);
    advanced.notify_all();
}

bool InOrderCompletion::IsSeenDone(Turn turn) const {
    return turn < doneBelow.load(std::memory_order_acquire);
}

void InOrderCompletion::WaitFor(Turn turn) const {
    std::unique_lock lock(mutex);
    advanced.wait(lock, [this, turn] { return IsSeenDone(turn); });
}

}  // namespace engine
