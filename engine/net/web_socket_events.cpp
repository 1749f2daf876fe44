/*
 * Maps close reasons and failure kinds to fixed names that match their enumerators. Both switches
 * list every enumerator and have no default, so a compiler that warns about unhandled enumerators
 * can point out a newly added one. The results are string literals: they stay valid for the whole
 * run and must not be freed.
 */
#include "engine/net/web_socket_events.h"

namespace engine {

const char* WebSocketCloseReasonName(WebSocketCloseReason reason) {
    switch (reason) {
        case WebSocketCloseReason::Forced:
            return "Forced";
        case WebSocketCloseReason::Graceful:
            return "Graceful";
        case WebSocketCloseReason::Server:
            return "Server";
        case WebSocketCloseReason::Timeout:
            return "Timeout";
    }
    // Reached only by a number outside the enumerators, such as 7 cast to WebSocketCloseReason,
    // whose values run from 0 to 3.
    return "Unknown";
}

const char* WebSocketFailureName(WebSocketFailure failure) {
    switch (failure) {
        case WebSocketFailure::ConnectionFailed:
            return "ConnectionFailed";
        case WebSocketFailure::TlsHandshakeFailed:
            return "TlsHandshakeFailed";
        case WebSocketFailure::WebSocketHandshakeFailed:
            return "WebSocketHandshakeFailed";
        case WebSocketFailure::ReceiveFailed:
            return "ReceiveFailed";
        case WebSocketFailure::UnspecifiedError:
            return "UnspecifiedError";
        case WebSocketFailure::HostNameNotResolved:
            return "HostNameNotResolved";
        case WebSocketFailure::TlsError:
            return "TlsError";
        case WebSocketFailure::HandshakeKeyMismatch:
            return "HandshakeKeyMismatch";
        case WebSocketFailure::SendFailed:
            return "SendFailed";
        case WebSocketFailure::PingFailed:
            return "PingFailed";
        case WebSocketFailure::PongFailed:
            return "PongFailed";
        case WebSocketFailure::AlreadyConnecting:
            return "AlreadyConnecting";
        case WebSocketFailure::AlreadyDisconnected:
            return "AlreadyDisconnected";
    }
    return "Unknown";
}

}  // namespace engine
