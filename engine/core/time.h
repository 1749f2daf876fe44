#pragma once

#include <cstdint>

namespace engine {

// Frame time of the running runtime. Read anywhere on the main thread.
class Time {
public:
    static double DeltaTime();          // scaled seconds of this frame
    static double UnscaledDeltaTime();  // the same before the time scale
    static double TimeScale();
    static void SetTimeScale(double scale);
    static double ScaledTime();            // sum of DeltaTime since start-up
    static double UnscaledTime();          // sum of UnscaledDeltaTime since start-up
    static double RealtimeSinceStartup();  // from the clock, not the frame steps
    static double TimeSinceSceneLoad();    // scaled seconds since the last scene load
    static std::int64_t FrameCount();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
};

}  // namespace engine
