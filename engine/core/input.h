#pragma once

#include <mutex>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;       // screen pixels, origin bottom left
    Vec2 deltaPosition;  // since the previous frame
};

// Touches and the back key as the frame sees them. Backends (window, tests) inject
// raw events from any thread; they take effect in the next frame's input phase.
class Input {
public:
    static const std::vector<Touch>& Touches();
    static bool BackKey();      // held
    static bool BackKeyDown();  // went down this frame
    static bool BackKeyUp();    // went up this frame
    // With multi-touch off only the first finger down is reported.
    static bool MultiTouchEnabled();
    // Every finger the device reports this frame, whatever the multi-touch switch: the switch
    // limits the UI, while a play that follows one finger still hands over to a second.
    static const std::vector<Touch>& DeviceTouches();
    static void SetMultiTouchEnabled(bool enabled);

    static void InjectTouch(int fingerId, TouchPhase phase, Vec2 position);
    static void InjectBackKey(bool down);
};

// The state behind Input, owned by the runtime.
class InputState {
public:
    void QueueTouch(int fingerId, TouchPhase phase, Vec2 position);
    void QueueBackKey(bool down);
    // Applies the queued events: called once per frame in the input phase.
    void BeginFrame();

    const std::vector<Touch>& Touches() const { return touches; }
    const std::vector<Touch>& DeviceTouches() const { return active; }
    bool backKey = false;
    bool backKeyDown = false;
    bool backKeyUp = false;
    bool multiTouch = true;

private:
    struct Event {
        bool isBackKey;
        int fingerId;
        TouchPhase phase;
        Vec2 position;
        bool down;
    };
    std::mutex mutex;
    std::vector<Event> queued;
    std::vector<Event> applying;  // the frame's events, taken from `queued`
    std::vector<Touch> active;    // every finger the device reports
    std::vector<Touch> touches;   // what the frame sees
    int primaryFinger = -1;
};

}  // namespace engine
