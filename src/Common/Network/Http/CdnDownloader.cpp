#include "Common/Network/Http/CdnDownloader.h"

#include <exception>
#include <utility>

#include "Common/Error/ServerLog.h"
#include "Common/Network/Http/ContentPath.h"
#include "Common/Network/Http/HttpManagerImplement/HttpClientHost.h"
#include "Common/Network/Http/HttpSettings.h"
#include "Common/Network/Http/IHttpPipelineHost.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/storage/files.h"

namespace Zavel::Common::Network::Http {

std::string CdnDownloader::GetCdnRootUrl() {
    return HttpSettings::Current().contentServerAddress +
           (IHttpPipelineHost::Current().IsReviewVersion() ? "review/" : "real/");
}

CdnDownloader* CdnDownloader::Start(const std::string& path, ErrorCallback errorCallback) {
    auto* downloader =
        engine::SceneObject::Create("CdnDownloadRequest")->AddComponent<CdnDownloader>();
    downloader->path = path;
    downloader->errorCallback = std::move(errorCallback);
    return downloader;
}

void CdnDownloader::DownloadBinaryData(const std::string& path, SuccessCallback successCallback,
                                       ErrorCallback errorCallback) {
    CdnDownloader* downloader = Start(path, std::move(errorCallback));
    downloader->successCallback = std::move(successCallback);
    downloader->StartTask(downloader->SendTask());
}

void CdnDownloader::DownloadBinaryFile(const std::string& path, std::filesystem::path file,
                                       FileCallback successCallback, ErrorCallback errorCallback) {
    CdnDownloader* downloader = Start(path, std::move(errorCallback));
    downloader->file = std::move(file);
    downloader->fileCallback = std::move(successCallback);
    downloader->StartTask(downloader->SendTask());
}

void CdnDownloader::DiscardFile() const {
    if (!file.empty()) {
        // One that cannot be removed is replaced by the next download to the same name.
        (void)engine::DeleteFile(file);
    }
}

engine::Task CdnDownloader::SendTask() {
    if (!IsContentPath(path)) {
        // Refused in a later frame, as a failed transfer would be. The path is not written
        // out: it may carry whatever the server put in it.
        co_await engine::NextFrame{};
        engine::SceneObject::Destroy(&Owner());
        engine::Log::Warning("NetworkError not a path below the content-server root");
        errorCallback(-1);
        co_return;
    }
    url = GetCdnRootUrl() + path;
    request = std::make_shared<engine::HttpRequest>(engine::HttpMethod::Get, url);
    request->AddHeader("cache-control", "no-cache");
    request->AddHeader("Content-Type", "application/octet-stream");
    request->AddHeader("description", "");
    request->SetTimeoutSeconds(0);
    request->SetStallSeconds(StallSeconds);
    if (!file.empty()) {
        request->SetResponseFile(file);
    }
    const std::shared_ptr<engine::HttpRequest> sent = request;
    HttpManagerImplement::HttpClientHost::Instance()->ContentClient().Send(sent);
    const engine::HttpRequest* watched = sent.get();
    co_await engine::WaitUntil{[watched] { return watched->IsDone(); }};

    request.reset();
    // Destroyed at the end of the frame whatever a callback does, so a throwing one
    // still leaves no object behind.
    engine::SceneObject::Destroy(&Owner());
    const bool whole = sent->Failure() == engine::HttpFailure::None && sent->StatusCode() == 200;
    if (!whole) {
        // The engine removes the file of a failed transfer, but not an error page, nor one
        // that finished as its stall time ran out.
        DiscardFile();
    }
    if (sent->Failure() != engine::HttpFailure::None) {
        engine::Log::Warning("NetworkError " + sent->ErrorText());
        errorCallback(-1);
    } else if (sent->StatusCode() != 200) {
        engine::Log::Warning("HTTP status code error occured : status=" +
                             std::to_string(sent->StatusCode()));
        errorCallback(sent->StatusCode());
        if (sent->StatusCode() == 404) {
            Error::ServerLog::SendError(Error::ServerLog::Request::Tag::CdnDownload404NotFound, url,
                                        Error::ServerLog::ExcludeType::TagAndMessageEqual);
        }
    } else if (fileCallback) {
        fileCallback();
    } else {
        engine::Bytes body = sent->TakeResponseBody();
        successCallback(body);
    }
}

void CdnDownloader::OnDestroy() {
    // A scene change ends the download without a callback.
    if (request) {
        request->Abort();
        request.reset();
        DiscardFile();
    }
}

}  // namespace Zavel::Common::Network::Http
