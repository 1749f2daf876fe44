#pragma once

#include <functional>

namespace Zavel::Common::Network::Http {

// The per-call switches of HttpManager::SendRequest.
struct RequestOption {
    bool IsShowLoading = true;
    bool IsNoResponseErrorManualRetry = true;
    bool IsNoResponseErrorNoManualRetryShowErrorMessage = true;
    // Re-sends after a time-out before the call fails.
    int AutoRetryCount = 0;
    // Off for the Error scene's fatal report, which ends the app on its outcome: a dialog
    // leading to the title would leave a failed app running. Its server errors end in
    // ErrorCallback alone.
    bool IsServerErrorProcessShown = true;
    std::function<void()> ErrorCallback;
};

}  // namespace Zavel::Common::Network::Http
