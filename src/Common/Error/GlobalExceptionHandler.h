#pragma once

#include <functional>
#include <string>

#include "engine/core/log.h"

namespace Zavel::Common::Error {

// Turns every unhandled exception of the app, on any thread, into a change to
// the Error scene. Scene changes are main-thread work, so a report from another thread
// is posted to the main thread and handled in its next frame.
class GlobalExceptionHandler {
public:
    // Opens the Error scene; the app gives it, since the scenes sit above this layer.
    using ErrorSceneLoader =
        std::function<void(const std::string& condition, const std::string& stackTrace)>;

    // Registers on the engine's log once; the thread that calls it is the main thread.
    static void Initialize(ErrorSceneLoader loader);
    static void LogCallback(const std::string& condition, const std::string& stackTrace,
                            engine::LogType type);
};

}  // namespace Zavel::Common::Error
