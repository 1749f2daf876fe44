#pragma once

#include <atomic>
#include <cstdint>

namespace engine {

// Real time, behind an interface so that tests can move it by hand and never sleep.
class Clock {
public:
    virtual ~Clock() = default;
    // Seconds on a monotonic clock (an arbitrary origin).
    virtual double MonotonicSeconds() const = 0;
    // The device's wall clock, milliseconds since the Unix epoch.
    virtual std::int64_t WallUnixMilliseconds() const = 0;

    // The clock the engine and game read. Defaults to the system clock;
    // SetCurrent(nullptr) restores it. Main thread, or before threads start.
    static Clock& Current();
    static void SetCurrent(Clock* clock);
};

class SystemClock final : public Clock {
public:
    double MonotonicSeconds() const override;
    std::int64_t WallUnixMilliseconds() const override;
};

// A clock for tests: stands still until advanced. Moved by one thread; it may be read from
// others (a test's in-process server counts its time on it).
class ManualClock final : public Clock {
public:
    explicit ManualClock(std::int64_t wallUnixMilliseconds = 1'700'000'000'000)
        : wallMs(wallUnixMilliseconds) {}
    double MonotonicSeconds() const override { return monotonic.load(); }
    std::int64_t WallUnixMilliseconds() const override { return wallMs.load(); }
    void Advance(double seconds) {
        monotonic.store(monotonic.load() + seconds);
        wallMs.fetch_add(static_cast<std::int64_t>(seconds * 1000.0));
    }
    void SetWallUnixMilliseconds(std::int64_t ms) { wallMs.store(ms); }

private:
    std::atomic<double> monotonic{0.0};
    std::atomic<std::int64_t> wallMs;
};

}  // namespace engine
