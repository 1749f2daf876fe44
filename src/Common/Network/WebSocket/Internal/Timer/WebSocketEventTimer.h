#pragma once

#include <memory>

#include "Common/Network/WebSocket/Internal/Dispatcher/WebSocketEventType.h"
#include "Common/Network/WebSocket/Internal/Synchronizer/IWebSocketSynchronizer.h"
#include "engine/core/component.h"

namespace Zavel::Common::Network::WebSocket::Internal::Timer {

// Posts one event after a wait in game time, or at once for 0 seconds or
// less. At most one wait runs; destroying the timer stops it.
class WebSocketEventTimer : public engine::Component {
public:
    void Init(std::shared_ptr<Synchronizer::IWebSocketSynchronizer> synchronizer);
    void RejectTimer();

protected:
    explicit WebSocketEventTimer(Dispatcher::WebSocketEventType eventType) : eventType(eventType) {}
    void Start(double seconds);

private:
    engine::Task Wait(double seconds);

    Dispatcher::WebSocketEventType eventType;
    std::shared_ptr<Synchronizer::IWebSocketSynchronizer> synchronizer;
    engine::TaskHandle routine;
};

class WebSocketRetryTimer : public WebSocketEventTimer {
public:
    WebSocketRetryTimer() : WebSocketEventTimer(Dispatcher::WebSocketEventType::Retry) {}
    void StartTimer(double waitSeconds) { Start(waitSeconds); }
};

class WebSocketRetryTimeoutTimer : public WebSocketEventTimer {
public:
    WebSocketRetryTimeoutTimer()
        : WebSocketEventTimer(Dispatcher::WebSocketEventType::RetryTimeout) {}
    void StartTimer(double timeoutSeconds) { Start(timeoutSeconds); }
};

}  // namespace Zavel::Common::Network::WebSocket::Internal::Timer
