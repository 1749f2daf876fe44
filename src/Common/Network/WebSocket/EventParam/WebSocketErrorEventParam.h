/*
 * Carries a web socket failure as the engine's error value together with a text.
 */
#pragma once

#include <string>

#include "engine/net/web_socket_events.h"

namespace Zavel::Common::Network::WebSocket::EventParam {

struct WebSocketErrorEventParam {
    engine::WebSocketError exception;
    std::string message;
};

}  // namespace Zavel::Common::Network::WebSocket::EventParam
