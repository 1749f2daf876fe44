#pragma once

namespace engine {

// The order of one frame. Engine systems (physics, input, network, animation,
// rendering) hook into their phase; components and tasks run in theirs.
enum class FramePhase {
    SceneLoad,   // finish pending scene loads
    MainThread,  // work posted by worker threads
    Physics,
    Input,    // touches, back key, application pause and resume
    Network,  // request completions, socket event dispatch
    Update,   // pending OnStart, then OnUpdate
    Tasks,    // one step of every running task
    LateUpdate,
    Animation,  // animators, timelines, tweens
    Render,
    Destroy,  // deferred destructions
};

}  // namespace engine
