#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace engine {

// A thread whose body is guarded: an exception is reported through the log on this
// thread (listeners hand it to the main thread) and ends the thread cleanly.
class WorkerThread {
public:
    WorkerThread(std::string name, std::function<void()> body);
    WorkerThread(const WorkerThread&) = delete;
    ~WorkerThread();  // joins

    bool IsAlive() const { return alive; }
    void Join();

private:
    std::atomic<bool> alive{true};
    std::thread thread;
};

}  // namespace engine
