#pragma once

#include <string>
#include <string_view>

namespace Zavel::Common::Network::Http::HttpManagerImplement {

// The session token the server hands out; empty until the first one arrives.
// Main thread only. Never logged.
class CommonTokenManager {
public:
    static const std::string& Token();
    // An empty token keeps the current one.
    static void SetToken(std::string_view value);
    // Back to the state of a new process run.
    static void Reset();
};

}  // namespace Zavel::Common::Network::Http::HttpManagerImplement
