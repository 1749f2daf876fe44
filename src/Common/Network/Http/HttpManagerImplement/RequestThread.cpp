#include "Common/Network/Http/HttpManagerImplement/RequestThread.h"

#include <exception>
#include <utility>

#include "Common/Network/Http/HttpManagerImplement/HttpClientHost.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace Zavel::Common::Network::Http::HttpManagerImplement {

void RequestThread::Send(std::string sendUrl, EncryptedRequestData sendData,
                         RequestOption sendOption, SuccessCallback onSuccess,
                         ErrorCallback onError) {
    url = std::move(sendUrl);
    requestData = std::move(sendData);
    option = std::move(sendOption);
    successCallback = std::move(onSuccess);
    errorCallback = std::move(onError);

    request = std::make_shared<engine::HttpRequest>(engine::HttpMethod::Post, url);
    request->AddHeader("cache-control", "no-cache");
    request->AddHeader("Content-Type", "application/json");
    request->AddHeader("X-COMMON", requestData.common);
    request->AddHeader("description", "");
    request->AddHeader("X-ENC", requestData.encCommonKey);
    request->SetBody(requestData.body);
    // The time-out is watched here, on the frame clock, so the platform's own stays off.
    request->SetTimeoutSeconds(0);
    sendTask = StartTask(SendTask());
}

engine::Task RequestThread::SendTask() {
    // Unscaled: a paused game (time scale 0) must not freeze the time-out.
    lifeTime = engine::Time::UnscaledTime() + ServerRequestLifeTime;
    status = Status::WaitResponse;
    const std::shared_ptr<engine::HttpRequest> sent = request;
    HttpClientHost::Instance()->Client().Send(sent);
    // A plain pointer: `sent` keeps the request alive in this frame, and the
    // condition's captures must stay trivial (the wait's temporary is
    // destroyed after the scheduler has dropped the condition).
    const engine::HttpRequest* watched = sent.get();
    co_await engine::WaitUntil{[watched] { return watched->IsDone(); }};

    status = Status::CommunicationFinish;
    ReleaseRequest();
    // Destruction is deferred to the end of the frame, so marking it first is
    // the same clean-up as after the callback, and holds when a callback throws.
    Finish();
    if (sent->Failure() != engine::HttpFailure::None) {
        engine::Log::Warning("Error occured : " + sent->ErrorText());
        errorCallback(-1);
    } else if (sent->StatusCode() != 200) {
        engine::Log::Warning("HTTP status code error occured : status=" +
                             std::to_string(sent->StatusCode()));
        errorCallback(sent->StatusCode());
    } else {
        successCallback(sent->ResponseBody());
    }
}

void RequestThread::OnUpdate() {
    if (status != Status::WaitResponse || lifeTime > engine::Time::UnscaledTime()) {
        return;
    }
    StopTask(sendTask);
    ReleaseRequest();
    status = Status::CommunicationFinish;
    if (autoRetryCount >= option.AutoRetryCount) {
        Finish();
        errorCallback(408);
        return;
    }
    ++autoRetryCount;
    Send(url, requestData, option, successCallback, errorCallback);
}

void RequestThread::OnDestroy() {
    if (status == Status::CommunicationFinish) {
        return;
    }
    ReleaseRequest();
    status = Status::CommunicationFinish;
    if (abandonedCallback) {
        abandonedCallback();
    }
}

void RequestThread::ReleaseRequest() {
    if (request) {
        request->Abort();
        request.reset();
    }
}

void RequestThread::Finish() {
    engine::SceneObject::Destroy(&Owner());
}

}  // namespace Zavel::Common::Network::Http::HttpManagerImplement
