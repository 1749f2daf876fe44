#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "Common/Network/Http/HttpManagerImplement/RequestProcessor.h"
#include "Common/Network/Http/RequestOption.h"
#include "engine/crypto/bytes.h"

namespace engine {
struct Sprite;
}

namespace Zavel::Common::Network::Http {

// The only way to the game server: a request record in, its typed answer (or
// a failure's dialog, retry or return to the Title scene) out; and the content server's
// files, plain. Main thread only.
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

    // A file below the content-server root, whole in memory, through the content client and
    // its bound. The error callback gets -1 for a transfer that fails, stalls or is cut short
    // of its announced length, else the HTTP status; nothing is retried.
    static void DownloadBinaryData(const std::string& path,
                                   std::function<void(const engine::Bytes&)> successCallback,
                                   std::function<void(std::int64_t)> errorCallback);
    // An image below the content-server root as a sprite over the whole picture, pivot at its
    // centre; null for a failed download or bytes that are no whole PNG. Nothing is kept
    // between calls: the caller holds the sprite for as long as it shows it.
    static void DownloadSprite(const std::string& path,
                               std::function<void(std::shared_ptr<const engine::Sprite>)> callback);
};

}  // namespace Zavel::Common::Network::Http
