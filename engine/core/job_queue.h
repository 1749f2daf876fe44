#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>

#include "engine/core/worker_thread.h"

namespace engine {

// Runs posted jobs one after another on a worker thread of its own. A job that throws is
// reported through the log and the next one runs. The destructor runs what is still queued,
// then joins.
class JobQueue {
public:
    explicit JobQueue(std::string title);
    JobQueue(const JobQueue&) = delete;
    ~JobQueue();

    // Thread-safe.
    void Post(std::function<void()> job);

    // The process's queue for background file work, such as opening bundles; started on
    // first use, so a program that never needs it has no thread for it.
    static JobQueue& Background();

private:
    void run();

    std::string name;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    bool stopping = false;
    WorkerThread worker;  // last: it starts running at once and uses the members above
};

}  // namespace engine
