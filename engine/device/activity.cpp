/*
 * Posts the work to the current Runtime's main thread; the shared Activity holds no state.
 */
#include "engine/device/activity.h"

#include "engine/core/runtime.h"

namespace engine {

Activity& Activity::Current() {
    static Activity activity;
    return activity;
}

void Activity::RunOnUiThread(std::function<void()> work) {
    Runtime::Current().MainThread().Post(std::move(work));
}

}  // namespace engine
