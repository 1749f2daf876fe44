#pragma once

#include <functional>

namespace engine {

// The platform's current activity as the game reaches it, for work that must run on the
// platform's UI thread. On the desktop that is the main thread: the work runs at the start of
// the next frame, as the caller never waits for it.
class Activity {
public:
    static Activity& Current();
    void RunOnUiThread(std::function<void()> work);
};

}  // namespace engine
