/*
 * Collects work under a mutex and runs it in posting order on the thread that calls Drain.
 */
#include "engine/core/main_thread_queue.h"

#include "engine/core/guard.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex);
    pending.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(mutex);
        // Work posted by a running item waits for the next Drain.
        work.swap(pending);
    }
    for (auto& item : work) {
        Guarded("main-thread work", item);
    }
}

}  // namespace engine
