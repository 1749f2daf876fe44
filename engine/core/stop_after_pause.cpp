#include "engine/core/stop_after_pause.h"

#include <memory>

#include "engine/core/runtime.h"

namespace engine {

void StopAfterPause(Runtime& runtime) {
    runtime.SetApplicationPaused(true);
    // A system added now first runs in the next frame, whose input phase has delivered the
    // pause before it.
    auto id = std::make_shared<int>();
    *id = runtime.AddSystem(FramePhase::Input, [&runtime, id] {
        runtime.Quit();
        runtime.RemoveSystem(*id);
    });
}

}  // namespace engine
