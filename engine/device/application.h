#pragma once

#include <string_view>

namespace engine {

// The running application as the platform describes it, and its life-cycle requests.
class Application {
public:
    // The version name shown to the player and reported to the game server.
    static std::string_view Version();
    // The application identifier. Desktop builds have their own, never a store build's, so
    // store-only services (install attribution) stay off.
    static std::string_view Identifier();
    static constexpr bool IsAndroid() { return false; }

    // Reaches every component as OnApplicationPause in the next frame.
    static void SetPaused(bool paused);
    // Ends the run after this frame's OnApplicationQuit.
    static void Quit();
};

}  // namespace engine
