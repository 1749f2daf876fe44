#pragma once

#include <optional>

namespace engine {

class Runtime;

struct RunOptions {
    // Stop after this much unscaled frame time; run until Quit when empty.
    std::optional<double> maxSeconds;
    // Sleep between frames to hold the target frame rate (off: as fast as possible).
    bool paced = true;
};

// Steps the runtime until it quits or the time is up, then delivers the quit hook.
void RunLoop(Runtime& runtime, const RunOptions& options);

}  // namespace engine
