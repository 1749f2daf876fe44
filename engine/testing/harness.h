#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"

namespace engine::testing {

// Boots a headless runtime on a manual clock and records every log line, so a test
// can step frames, inject input and inspect the tree without sleeping.
class Harness {
public:
    Harness();
    Harness(const Harness&) = delete;
    ~Harness();

    Runtime& GetRuntime() { return runtime; }
    ManualClock& GetClock() { return clock; }

    // Opens scene 0, as the platform does.
    void Boot() { runtime.Start(); }
    // Steps frames of `deltaTime`, advancing the manual clock alike.
    void StepFrames(int count, double deltaTime = 1.0 / 60.0);
    // Steps until `condition` holds, at most `maxFrames`; returns whether it held.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames,
                   double deltaTime = 1.0 / 60.0);

    void TouchDown(int finger, Vec2 position) {
        Input::InjectTouch(finger, TouchPhase::Began, position);
    }
    void TouchMove(int finger, Vec2 position) {
        Input::InjectTouch(finger, TouchPhase::Moved, position);
    }
    void TouchUp(int finger, Vec2 position) {
        Input::InjectTouch(finger, TouchPhase::Ended, position);
    }
    // A press and a release at one screen point, one frame each, as a finger gives them.
    void Tap(int finger, Vec2 position, double deltaTime = 1.0 / 60.0);
    // Presses and releases the back key over two frames.
    void PressBackKey();

    SceneObject* Find(std::string_view path) { return SceneObject::FindByPath(path); }

    const std::vector<LogMessage>& Logs() const { return logs; }
    std::vector<LogMessage> LogsOfType(LogType type) const;
    void ClearLogs() { logs.clear(); }

private:
    ManualClock clock;
    std::vector<LogMessage> logs;
    int listenerId = install();  // before the runtime, so it starts on the manual clock
    Runtime runtime;

    int install();
};

}  // namespace engine::testing
