#pragma once

#include <functional>

#include "engine/core/task.h"

namespace Zavel::Common::Extensions {

// A task that waits `waitTime` seconds of game time, then calls `action` once.
// The caller starts it on its own component.
inline engine::Task DelayMethod(float waitTime, std::function<void()> action) {
    co_await engine::WaitSeconds{waitTime};
    action();
}

}  // namespace Zavel::Common::Extensions
