/*
 * Runs the events of a frame through the dispatcher in order, and returns those whose handler gave
 * false to the list for the next frame.
 */
#include "Common/Network/WebSocket/Internal/Synchronizer/WebSocketSynchronizer.h"

#include <utility>
#include <vector>

namespace Zavel::Common::Network::WebSocket::Internal::Synchronizer {

void WebSocketSynchronizer::Init(const Dispatcher::WebSocketEventDispatcher* eventDispatcher) {
    dispatcher = eventDispatcher;
}

void WebSocketSynchronizer::OnUpdate() {
    // The list is emptied up front, so an event posted by a handler waits for the next frame
    // instead of extending this loop.
    eventList->TakeAll(taken);
    std::vector<EventInfo> kept;
    for (auto& event : taken) {
        // A handler may have ended the client (Disconnect destroys this object).
        if (!dispatcher || !IsActiveAndEnabled()) {
            return;
        }
        if (!dispatcher->Dispatch(event)) {
            kept.push_back(std::move(event));
        }
    }
    eventList->PutBackInFront(std::move(kept));
}

}  // namespace Zavel::Common::Network::WebSocket::Internal::Synchronizer
