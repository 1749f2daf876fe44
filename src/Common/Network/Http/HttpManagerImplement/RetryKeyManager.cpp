#include "Common/Network/Http/HttpManagerImplement/RetryKeyManager.h"

#include <algorithm>
#include <limits>

namespace Zavel::Common::Network::Http::HttpManagerImplement {
namespace {

std::int64_t retryKey = 0;
std::int64_t newestAnswerKey = 0;

}  // namespace

std::int64_t RetryKeyManager::CreateRetryKey() {
    // Past the last value there is none left that the server has not seen: the counter stays
    // there rather than wrap to keys that would read as re-sends of old calls.
    if (retryKey == std::numeric_limits<std::int64_t>::max()) {
        return retryKey;
    }
    return ++retryKey;
}

void RetryKeyManager::SetRetryKey(std::int64_t value) {
    retryKey = value;
    newestAnswerKey = std::min(newestAnswerKey, value);
}

std::int64_t RetryKeyManager::RetryKey() {
    return retryKey;
}

bool RetryKeyManager::IsNewestAnswer(std::int64_t answerKey) {
    // The last value, which the counter refuses, places nothing and would shut out every
    // answer after it.
    if (answerKey == std::numeric_limits<std::int64_t>::max()) {
        return true;
    }
    if (answerKey < newestAnswerKey) {
        return false;
    }
    newestAnswerKey = answerKey;
    return true;
}

}  // namespace Zavel::Common::Network::Http::HttpManagerImplement
