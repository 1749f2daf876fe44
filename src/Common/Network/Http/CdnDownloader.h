#pragma once

#include <cstdint>
#include <filesystem>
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
    using FileCallback = std::function<void()>;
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
    // The same download, streamed into `file` (replaced) as it arrives instead of held in
    // memory. Any ending but a 200 removes the file before the error callback, and so does
    // destroying the object mid-transfer: a file that stays holds a whole 200 answer.
    static void DownloadBinaryFile(const std::string& path, std::filesystem::path file,
                                   FileCallback successCallback, ErrorCallback errorCallback);

    // The content server's base address and "review/" or "real/", read at each call.
    static std::string GetCdnRootUrl();

protected:
    void OnDestroy() override;

private:
    static CdnDownloader* Start(const std::string& path, ErrorCallback errorCallback);
    engine::Task SendTask();
    void DiscardFile() const;

    std::string path;
    std::string url;
    std::filesystem::path file;
    SuccessCallback successCallback;
    FileCallback fileCallback;
    ErrorCallback errorCallback;
    std::shared_ptr<engine::HttpRequest> request;
};

}  // namespace Zavel::Common::Network::Http
