#pragma once

#include <functional>

#include "engine/testing/harness.h"
#include "tests/support/wait_until.h"

namespace Zavel::TestSupport {

// Steps frames with their time passing until `condition` holds, for at most `seconds` of real
// time: fades and clips run on the frames' time, while loads off the main thread and server
// answers take the real time a loaded machine gives them.
inline bool StepFramesUntil(engine::testing::Harness& harness,
                            const std::function<bool()>& condition, double seconds = 10) {
    return engine::loopback::WaitUntil(
        [&] {
            harness.StepFrames(1);
            return condition();
        },
        seconds);
}

}  // namespace Zavel::TestSupport
