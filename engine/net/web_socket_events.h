#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Why an open or opening socket closed. The numbers travel on to the player.
enum class WebSocketCloseReason : std::uint16_t {
    Forced = 0,    // Close() on this side
    Graceful = 1,  // CloseGracefully() finished its handshake
    Server = 2,    // the server sent a close frame
    Timeout = 3,   // the link went silent, or the close handshake did not finish
};

// What went wrong. The first four end a connection or an attempt at one; the
// others report a refused or failed operation (and, for the TLS error and the
// send and ping failures on a live link, end the connection too).
enum class WebSocketFailure {
    ConnectionFailed,
    TlsHandshakeFailed,
    WebSocketHandshakeFailed,
    ReceiveFailed,
    UnspecifiedError,
    HostNameNotResolved,
    TlsError,
    HandshakeKeyMismatch,
    SendFailed,
    PingFailed,
    // Kept so that a caller's mapping of kinds is complete: pongs are answered
    // inside the stream, so a failed one surfaces as ReceiveFailed instead.
    PongFailed,
    AlreadyConnecting,
    AlreadyDisconnected,
};

const char* WebSocketCloseReasonName(WebSocketCloseReason reason);
const char* WebSocketFailureName(WebSocketFailure failure);

// Messages never contain the URL's path or query, where the token rides.
struct WebSocketError {
    WebSocketFailure failure = WebSocketFailure::UnspecifiedError;
    std::string message;
};

// The pieces of one received message, in order, none longer than the receive
// buffer. Callers that frame their own data must not assume one piece, or one
// message, per frame.
using WebSocketSegments = std::vector<std::vector<std::uint8_t>>;

// All of these run on the socket's own thread. Each connection ends with
// exactly one onClosed or one ending onFailed.
struct WebSocketCallbacks {
    std::function<void()> onConnected;
    std::function<void(WebSocketSegments)> onMessages;
    std::function<void()> onPing;
    std::function<void(WebSocketCloseReason)> onClosed;
    std::function<void(const WebSocketError&)> onFailed;
};

}  // namespace engine
