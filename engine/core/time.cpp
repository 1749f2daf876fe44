/*
 * Static access to the frame times and settings held by the current Runtime; except for
 * RealtimeSinceStartup, which reads the clock at each call, the getters use stored values.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/runtime.h"

namespace engine {

double Time::DeltaTime() {
    return Runtime::Current().deltaTime;
}
double Time::UnscaledDeltaTime() {
    return Runtime::Current().unscaledDeltaTime;
}
double Time::TimeScale() {
    return Runtime::Current().timeScale;
}
void Time::SetTimeScale(double scale) {
    // A negative scale becomes 0, so scaled time can stop but not run backwards; with this
    // argument order NaN becomes 0 too.
    Runtime::Current().timeScale = std::max(0.0, scale);
}
double Time::ScaledTime() {
    return Runtime::Current().scaledTime;
}
double Time::UnscaledTime() {
    return Runtime::Current().unscaledTime;
}
double Time::RealtimeSinceStartup() {
    return Clock::Current().MonotonicSeconds() - Runtime::Current().startupMonotonic;
}
double Time::TimeSinceSceneLoad() {
    Runtime& r = Runtime::Current();
    return r.scaledTime - r.sceneLoadScaledTime;
}
std::int64_t Time::FrameCount() {
    return Runtime::Current().frameCount;
}
int Time::TargetFrameRate() {
    return Runtime::Current().targetFrameRate;
}
void Time::SetTargetFrameRate(int fps) {
    // 0 and negative rates become 1.
    Runtime::Current().targetFrameRate = std::max(1, fps);
}

}  // namespace engine
