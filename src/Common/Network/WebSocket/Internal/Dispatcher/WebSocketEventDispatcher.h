#pragma once

#include <array>
#include <functional>

#include "Common/Network/WebSocket/Internal/Synchronizer/EventInfo.h"

namespace Zavel::Common::Network::WebSocket::Internal::Dispatcher {

// Event type to handler; a handler returns false to keep its event for the next frame.
class WebSocketEventDispatcher {
public:
    using Handler = std::function<bool(const Synchronizer::EventParamValue&)>;
    static constexpr std::size_t EventTypeCount = 8;

    // One handler per event type, in the order of WebSocketEventType.
    explicit WebSocketEventDispatcher(std::array<Handler, EventTypeCount> handlerMap)
        : handlerMap(std::move(handlerMap)) {}

    bool Dispatch(const Synchronizer::EventInfo& info) const {
        return handlerMap[static_cast<std::size_t>(info.type)](info.e);
    }

private:
    std::array<Handler, EventTypeCount> handlerMap;
};

}  // namespace Zavel::Common::Network::WebSocket::Internal::Dispatcher
