/*
 * Post appends under the mutex and wakes the worker, whose loop takes jobs from the front, in
 * posting order.
 */
#include "engine/core/job_queue.h"

#include <utility>

#include "engine/core/guard.h"

namespace engine {

// `name` is declared before `worker`, so it copies the title before the move empties it.
JobQueue::JobQueue(std::string title) : name(title), worker(std::move(title), [this] { run(); }) {}

JobQueue::~JobQueue() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_one();
    worker.Join();
}

void JobQueue::Post(std::function<void()> job) {
    {
        std::lock_guard lock(mutex);
        jobs.push_back(std::move(job));
    }
    wake.notify_one();
}

JobQueue& JobQueue::Background() {
    static JobQueue queue("background jobs");
    return queue;
}

void JobQueue::run() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || !jobs.empty(); });
            // Empty after the wait means stopping is set; while jobs remain the loop goes on,
            // which drains the queue.
            if (jobs.empty()) {
                return;
            }
            job = std::move(jobs.front());
            jobs.pop_front();
        }
        // The mutex is free here, so a job may post another.
        Guarded([this] { return "a job of '" + name + "'"; }, job);
    }
}

}  // namespace engine
