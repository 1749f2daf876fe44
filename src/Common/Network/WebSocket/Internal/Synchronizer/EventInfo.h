/*
 * Pairs an event's type with its data, the form in which events wait in the list and reach the
 * dispatcher.
 */
#pragma once

#include <variant>

#include "Common/Network/WebSocket/EventParam/WebSocketCloseEventParam.h"
#include "Common/Network/WebSocket/EventParam/WebSocketErrorEventParam.h"
#include "Common/Network/WebSocket/EventParam/WebSocketReceiveEventParam.h"
#include "Common/Network/WebSocket/Internal/Dispatcher/WebSocketEventType.h"

namespace Zavel::Common::Network::WebSocket::Internal::Synchronizer {

// An event without data carries the monostate.
using EventParamValue =
    std::variant<std::monostate, EventParam::WebSocketCloseEventParam,
                 EventParam::WebSocketErrorEventParam, EventParam::WebSocketReceiveEventParam>;

struct EventInfo {
    Dispatcher::WebSocketEventType type = Dispatcher::WebSocketEventType::Connect;
    // Nothing ties the alternative held to the type, so poster and handler have to agree: the
    // connector posts Receive with a WebSocketReceiveEventParam.
    EventParamValue e;
};

}  // namespace Zavel::Common::Network::WebSocket::Internal::Synchronizer
