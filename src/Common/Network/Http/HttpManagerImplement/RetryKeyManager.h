#pragma once

#include <cstdint>

namespace Zavel::Common::Network::Http::HttpManagerImplement {

// The retry key: each call built takes the next value, so the server can tell
// a re-sent call (same value) from a new one. Main thread only.
class RetryKeyManager {
public:
    static std::int64_t CreateRetryKey();
    static void SetRetryKey(std::int64_t value);
    static std::int64_t RetryKey();
};

}  // namespace Zavel::Common::Network::Http::HttpManagerImplement
