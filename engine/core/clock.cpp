/*
 * Hands out the installed clock or else one shared system clock, which reads real time from
 * std::chrono.
 */
#include "engine/core/clock.h"

#include <chrono>

namespace engine {
namespace {
// Null stands for the system clock; an installed clock is not owned and must outlive its use.
Clock* currentClock = nullptr;
}

Clock& Clock::Current() {
    static SystemClock system;
    return currentClock ? *currentClock : system;
}

void Clock::SetCurrent(Clock* clock) {
    currentClock = clock;
}

double SystemClock::MonotonicSeconds() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t SystemClock::WallUnixMilliseconds() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace engine
