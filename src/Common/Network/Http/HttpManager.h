#pragma once

#include <functional>
#include <string>
#include <utility>

#include "Common/Network/Http/HttpManagerImplement/RequestProcessor.h"
#include "Common/Network/Http/RequestOption.h"

namespace Zavel::Common::Network::Http {

// The only way to the game server: a request record in, its typed answer (or
// a failure's dialog, retry or return to the Title scene) out. Main thread only.
class HttpManager {
public:
    using RequestOption = Http::RequestOption;

    // Throws when the call cannot be built or encrypted; nothing is sent then.
    template <class TReq, class TRes>
    static void SendRequest(const TReq& request, std::function<void(const TRes&)> callback,
                            RequestOption option = {}) {
        HttpManagerImplement::RequestProcessor<TReq, TRes>::Send(
            request, std::move(callback), std::move(option), GetServerAddress());
    }

    // The review server while the review flag is set; read at every send.
    static std::string GetServerAddress();
};

}  // namespace Zavel::Common::Network::Http
