#pragma once

#include <memory>
#include <vector>

#include "Common/Network/WebSocket/Internal/Dispatcher/WebSocketEventDispatcher.h"
#include "Common/Network/WebSocket/Internal/Synchronizer/WebSocketEventList.h"
#include "engine/core/component.h"

namespace Zavel::Common::Network::WebSocket::Internal::Synchronizer {

// Once per frame, hands the events the socket posted to the dispatcher on the
// main thread. The lock is held only to take events and to put back the kept
// ones, so handlers may post events and connect, disconnect or send.
class WebSocketSynchronizer : public engine::Component {
public:
    void Init(const Dispatcher::WebSocketEventDispatcher* dispatcher);
    // The client is going: dispatch nothing more, even in this frame.
    void Detach() { dispatcher = nullptr; }

    const std::shared_ptr<WebSocketEventList>& EventList() const { return eventList; }

protected:
    void OnUpdate() override;

private:
    const Dispatcher::WebSocketEventDispatcher* dispatcher = nullptr;
    std::shared_ptr<WebSocketEventList> eventList = std::make_shared<WebSocketEventList>();
    // The events of this frame, in a list kept for the next.
    std::vector<EventInfo> taken;
};

}  // namespace Zavel::Common::Network::WebSocket::Internal::Synchronizer
