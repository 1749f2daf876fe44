#include "Common/Network/Http/HttpManagerImplement/RetryKeyManager.h"

namespace Zavel::Common::Network::Http::HttpManagerImplement {
namespace {

std::int64_t retryKey = 0;

}  // namespace

std::int64_t RetryKeyManager::CreateRetryKey() {
    return ++retryKey;
}

void RetryKeyManager::SetRetryKey(std::int64_t value) {
    retryKey = value;
}

std::int64_t RetryKeyManager::RetryKey() {
    return retryKey;
}

}  // namespace Zavel::Common::Network::Http::HttpManagerImplement
