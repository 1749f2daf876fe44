/*
 * Lets the connector and the timers post events without knowing the list that takes them.
 */
#pragma once

#include "Common/Network/WebSocket/Internal/Synchronizer/EventInfo.h"

namespace Zavel::Common::Network::WebSocket::Internal::Synchronizer {

// Where events are posted, from any thread.
class IWebSocketSynchronizer {
public:
    virtual ~IWebSocketSynchronizer() = default;
    virtual void AddEvent(Dispatcher::WebSocketEventType eventType) = 0;
    virtual void AddEvent(Dispatcher::WebSocketEventType eventType, EventParamValue e) = 0;
    // Tells only what was waiting at the moment of the call; another thread may post right after
    // it.
    virtual bool IsContainsEventList(Dispatcher::WebSocketEventType eventType) const = 0;
};

}  // namespace Zavel::Common::Network::WebSocket::Internal::Synchronizer
