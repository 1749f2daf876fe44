#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace engine::loopback {

// Polls `condition` until it holds or `seconds` pass: a bound on waiting for
// another thread, never a measurement of time.
inline bool WaitUntil(const std::function<bool()>& condition, double seconds = 5.0) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace engine::loopback
