/*
 * Steps a runtime by nominal frame lengths and, when paced, sleeps until each frame is due.
 */
#include "engine/core/run_loop.h"

#include <chrono>
#include <thread>

#include "engine/core/runtime.h"

namespace engine {

void RunLoop(Runtime& runtime, const RunOptions& options) {
    using clock = std::chrono::steady_clock;
    auto next = clock::now();
    double elapsed = 0;
    while (!runtime.IsQuitRequested()) {
        if (options.maxSeconds && elapsed >= *options.maxSeconds) {
            // The Step below still runs in this pass.
            runtime.Quit();
        }
        // Read on every pass, so a changed rate applies from the next frame.
        double frame = 1.0 / runtime.targetFrameRate;
        runtime.Step(frame);
        elapsed += frame;
        if (options.paced) {
            // Counting from the previous due time keeps late wake-ups from adding up.
            next +=
                std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(frame));
            // After a long stall, start counting again instead of rushing to catch up.
            if (next < clock::now()) {
                next = clock::now();
            }
            std::this_thread::sleep_until(next);
        }
    }
}

}  // namespace engine
