/*
 * Raw events from any thread gather in a locked queue, and BeginFrame turns them into the touch
 * lists and back key flags that the static Input calls read through the current runtime. Only the
 * queue is locked; the lists and flags are plain members, so they belong to the thread that runs
 * BeginFrame. One call per frame is what makes a Began or Ended phase last a single frame.
 */
#include "engine/core/input.h"

#include <algorithm>

#include "engine/core/runtime.h"

namespace engine {

const std::vector<Touch>& Input::Touches() {
    return Runtime::Current().InputStateOf().Touches();
}
const std::vector<Touch>& Input::DeviceTouches() {
    return Runtime::Current().InputStateOf().DeviceTouches();
}
bool Input::BackKey() {
    return Runtime::Current().InputStateOf().backKey;
}
bool Input::BackKeyDown() {
    return Runtime::Current().InputStateOf().backKeyDown;
}
bool Input::BackKeyUp() {
    return Runtime::Current().InputStateOf().backKeyUp;
}
bool Input::MultiTouchEnabled() {
    return Runtime::Current().InputStateOf().multiTouch;
}
void Input::SetMultiTouchEnabled(bool enabled) {
    Runtime::Current().InputStateOf().multiTouch = enabled;
}
void Input::InjectTouch(int fingerId, TouchPhase phase, Vec2 position) {
    Runtime::Current().InputStateOf().QueueTouch(fingerId, phase, position);
}
void Input::InjectBackKey(bool down) {
    Runtime::Current().InputStateOf().QueueBackKey(down);
}

void InputState::QueueTouch(int fingerId, TouchPhase phase, Vec2 position) {
    std::lock_guard lock(mutex);
    queued.push_back({false, fingerId, phase, position, false});
}

void InputState::QueueBackKey(bool down) {
    std::lock_guard lock(mutex);
    // The finger, phase and position are fillers: BeginFrame reads only `down` once isBackKey is
    // set.
    queued.push_back({true, 0, TouchPhase::Began, {}, down});
}

void InputState::BeginFrame() {
    // The two lists trade places, so each keeps its room and a frame of touches allocates
    // nothing.
    applying.clear();
    {
        // The lock covers just the swap, so an injecting thread waits briefly, and what it queues
        // after this point waits for the next frame.
        std::lock_guard lock(mutex);
        applying.swap(queued);
    }
    const std::vector<Event>& events = applying;
    // Lifted touches stayed for one frame so that readers could see the lift. They go before the
    // new events are applied, so the same finger id can start a fresh touch.
    std::erase_if(active, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : active) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    bool wasHeld = backKey;
    for (const Event& e : events) {
        if (e.isBackKey) {
            backKey = e.down;
            continue;
        }
        auto it = std::find_if(active.begin(), active.end(),
                               [&](const Touch& t) { return t.fingerId == e.fingerId; });
        if (it == active.end()) {
            // Only a press starts a touch: a move or lift of a finger pressed before we
            // could see it would otherwise begin a touch that never ends.
            if (e.phase == TouchPhase::Began) {
                active.push_back({e.fingerId, TouchPhase::Began, e.position, {}});
            }
            continue;
        }
        if (e.phase == TouchPhase::Began) {
            continue;
        }
        // Deltas add up over the frame's events: a finger at x 10 that moves to 14 and then 20
        // reports 4 + 6 = 10.
        it->deltaPosition = it->deltaPosition + (e.position - it->position);
        it->position = e.position;
        // A touch that began this frame reports Began even if it also moved.
        if (it->phase != TouchPhase::Began || e.phase != TouchPhase::Moved) {
            it->phase = e.phase;
        }
    }
    // The flags compare the state before and after the whole batch, so a repeated down while held
    // raises no new press.
    backKeyDown = backKey && !wasHeld;
    backKeyUp = !backKey && wasHeld;

    // A finger in its Ended frame still counts here, so the primary role passes on one frame
    // later, to the touch that began earliest among those left.
    bool primaryAlive = std::any_of(active.begin(), active.end(),
                                    [&](const Touch& t) { return t.fingerId == primaryFinger; });
    if (!primaryAlive) {
        primaryFinger = active.empty() ? -1 : active.front().fingerId;
    }
    touches.clear();
    for (const Touch& t : active) {
        if (multiTouch || t.fingerId == primaryFinger) {
            touches.push_back(t);
        }
    }
}

}  // namespace engine
