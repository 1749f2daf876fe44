#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Work handed from worker threads to the main thread, run at the start of a frame.
class MainThreadQueue {
public:
    void Post(std::function<void()> work);
    // Runs everything posted so far; each item is guarded like a hook.
    void Drain();

private:
    std::mutex mutex;
    std::vector<std::function<void()>> pending;
};

}  // namespace engine
