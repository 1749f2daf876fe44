/*
 * Lists the kinds of event; the values index the dispatcher's handler array, so they must run from
 * 0 without gaps.
 */
#pragma once

namespace Zavel::Common::Network::WebSocket::Internal::Dispatcher {

enum class WebSocketEventType {
    Connect = 0,
    Disconnect = 1,
    Retry = 2,
    RetryTimeout = 3,
    Error = 4,
    Send = 5,
    Receive = 6,
    ApplicationQuit = 7
};

}  // namespace Zavel::Common::Network::WebSocket::Internal::Dispatcher
