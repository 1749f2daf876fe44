#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Common/Network/Http/HttpManagerImplement/EncryptedRequestData.h"
#include "Common/Network/Http/RequestOption.h"
#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/crypto/bytes.h"
#include "engine/net/http_request.h"

namespace Zavel::Common::Network::Http::HttpManagerImplement {

// One series of transmissions of a call: a POST with the envelope's headers,
// watched by a 30-second time-out on the frame clock and re-sent up to
// AutoRetryCount times after a time-out. Lives on its own "HttpRequest"
// object in the scene that made it.
class RequestThread : public engine::Component {
public:
    enum class Status { None = 0, WaitResponse = 1, CommunicationFinish = 2 };
    using SuccessCallback = std::function<void(const engine::Bytes&)>;
    // -1 network failure, 408 time-out, otherwise the HTTP status.
    using ErrorCallback = std::function<void(std::int64_t)>;

    static constexpr double ServerRequestLifeTime = 30.0;

    // Exactly one callback runs per series, unless the object is destroyed
    // first; then the abandoned callback runs instead, from the destruction.
    void Send(std::string url, EncryptedRequestData requestData, RequestOption option,
              SuccessCallback successCallback, ErrorCallback errorCallback);
    void SetAbandonedCallback(std::function<void()> callback) {
        abandonedCallback = std::move(callback);
    }

    Status GetStatus() const { return status; }
    int AutoRetryCount() const { return autoRetryCount; }

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    engine::Task SendTask();
    void ReleaseRequest();
    void Finish();

    std::string url;
    EncryptedRequestData requestData;
    RequestOption option;
    SuccessCallback successCallback;
    ErrorCallback errorCallback;
    std::function<void()> abandonedCallback;
    double lifeTime = 0;
    int autoRetryCount = 0;
    Status status = Status::None;
    std::shared_ptr<engine::HttpRequest> request;
    engine::TaskHandle sendTask;
};

}  // namespace Zavel::Common::Network::Http::HttpManagerImplement
