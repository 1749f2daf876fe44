#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/crypto/bytes.h"
#include "engine/net/http_request.h"

namespace Zavel::Common::Network::Http {

// One plain GET of a file of the content server, on its own "CdnDownloadRequest" object
// in the current scene: no envelope, no retry, no dialog. The caller decides what a
// failure means. Main thread only.
class CdnDownloader : public engine::Component {
public:
    using SuccessCallback = std::function<void(const engine::Bytes&)>;
    // -1 for a network failure or a stalled transfer, otherwise the HTTP status.
    using ErrorCallback = std::function<void(std::int64_t)>;

    // A transfer that receives nothing for this long fails; a slow one that keeps
    // receiving runs as long as it needs.
    static constexpr double StallSeconds = 30.0;

    // `path` is relative to the content-server root ("…/real/" or "…/review/"); one that
    // would leave it fails with -1 unasked. Exactly one callback runs, in a later frame,
    // unless the object is destroyed first.
    static void DownloadBinaryData(const std::string& path, SuccessCallback successCallback,
                                   ErrorCallback errorCallback);

    // The content server's base address and "review/" or "real/", read at each call.
    static std::string GetCdnRootUrl();

protected:
    void OnDestroy() override;

private:
    engine::Task SendTask();

    std::string path;
    std::string url;
    SuccessCallback successCallback;
    ErrorCallback errorCallback;
    std::shared_ptr<engine::HttpRequest> request;
};

}  // namespace Zavel::Common::Network::Http
