#pragma once

#include "Common/Network/WebSocket/Internal/Dispatcher/WebSocketEventDispatcher.h"
#include "engine/core/component.h"

namespace Zavel::Common::Network::WebSocket::Internal {

// Closes the connection when the application quits, straight through the
// dispatcher: no frame pump runs after the quit.
class WebSocketDisposer : public engine::Component {
public:
    void Init(const Dispatcher::WebSocketEventDispatcher* eventDispatcher) {
        dispatcher = eventDispatcher;
    }
    void Detach() { dispatcher = nullptr; }

protected:
    void OnApplicationQuit() override {
        if (dispatcher) {
            dispatcher->Dispatch({Dispatcher::WebSocketEventType::ApplicationQuit, {}});
        }
    }

private:
    const Dispatcher::WebSocketEventDispatcher* dispatcher = nullptr;
};

}  // namespace Zavel::Common::Network::WebSocket::Internal
