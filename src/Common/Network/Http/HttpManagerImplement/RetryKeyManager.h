#pragma once

#include <cstdint>

namespace Zavel::Common::Network::Http::HttpManagerImplement {

// The retry key: each call built takes the next value, so the server can tell
// a re-sent call (same value) from a new one. Main thread only.
class RetryKeyManager {
public:
    static std::int64_t CreateRetryKey();
    // Also forgets answers newer than `value`, so that a reset to 0 starts afresh.
    static void SetRetryKey(std::int64_t value);
    static std::int64_t RetryKey();

    // Whether an answer carrying `answerKey` is the newest whose player state was taken, and
    // takes note of it if so. The server answers the highest key it has seen, so answers
    // follow the order it handled the calls in, while calls in flight together may be
    // answered in another: a late answer of an earlier call carries older balances.
    static bool IsNewestAnswer(std::int64_t answerKey);
};

}  // namespace Zavel::Common::Network::Http::HttpManagerImplement
