/*
 * Drives the runtime frame by frame on its own clock, injects input and collects log messages for
 * checking.
 */
#include "engine/testing/harness.h"

namespace engine::testing {

Harness::Harness() = default;

// The listener captures `this`, so the harness must stay at its address until the destructor
// removes it.
int Harness::install() {
    Clock::SetCurrent(&clock);
    Log::SetEcho(false);
    Log::SetEnabled(true);
    return Log::AddListener([this](const LogMessage& m) { logs.push_back(m); });
}

Harness::~Harness() {
    Log::RemoveListener(listenerId);
    Clock::SetCurrent(nullptr);
}

void Harness::StepFrames(int count, double deltaTime) {
    for (int i = 0; i < count; ++i) {
        // The clock moves first, so the step runs at the new time.
        clock.Advance(deltaTime);
        runtime.Step(deltaTime);
    }
}

bool Harness::StepUntil(const std::function<bool()>& condition, int maxFrames, double deltaTime) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) {
            return true;
        }
        StepFrames(1, deltaTime);
    }
    // Checks once more after the last frame; with maxFrames 0 this is the only check.
    return condition();
}

void Harness::Tap(int finger, Vec2 position, double deltaTime) {
    TouchDown(finger, position);
    // A frame between down and up keeps them in separate steps.
    StepFrames(1, deltaTime);
    TouchUp(finger, position);
    StepFrames(1, deltaTime);
}

void Harness::PressBackKey() {
    Input::InjectBackKey(true);
    StepFrames(1);
    Input::InjectBackKey(false);
    StepFrames(1);
}

std::vector<LogMessage> Harness::LogsOfType(LogType type) const {
    std::vector<LogMessage> out;
    for (const LogMessage& m : logs) {
        if (m.type == type) {
            out.push_back(m);
        }
    }
    return out;
}

}  // namespace engine::testing
