#pragma once

#include <mutex>
#include <vector>

#include "Common/Network/WebSocket/Internal/Synchronizer/IWebSocketSynchronizer.h"

namespace Zavel::Common::Network::WebSocket::Internal::Synchronizer {

// The lock-protected list between the socket's thread and the main thread.
// Shared, so that a socket report racing the end of its scene object lands
// in a list nobody reads instead of in freed memory.
class WebSocketEventList : public IWebSocketSynchronizer {
public:
    void AddEvent(Dispatcher::WebSocketEventType eventType) override;
    void AddEvent(Dispatcher::WebSocketEventType eventType, EventParamValue e) override;
    bool IsContainsEventList(Dispatcher::WebSocketEventType eventType) const override;

    // Swapped with `into`, emptied first: the two lists keep their room, so that posting an
    // event allocates nothing once they have grown.
    void TakeAll(std::vector<EventInfo>& into);
    // Ahead of those that arrived meanwhile, in their order.
    void PutBackInFront(std::vector<EventInfo> events);

private:
    mutable std::mutex lock;
    std::vector<EventInfo> eventTypeList;
};

}  // namespace Zavel::Common::Network::WebSocket::Internal::Synchronizer
