#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/tls_trust.h"
#include "engine/net/web_socket_events.h"

namespace engine {

class WebSocketSession;

struct WebSocketSettings {
    TlsTrust trust;
    // The largest piece of a message handed over at once.
    std::size_t receiveBufferBytes = 102'400;
    // A longer message ends the connection as ReceiveFailed.
    std::size_t maxMessageBytes = std::size_t{16} << 20;
    // Limit of each step of opening and of the close handshake: name
    // resolution, TCP connect, TLS handshake, WebSocket handshake.
    double connectTimeoutSeconds = 30.0;
    // Silence after which an open socket closes with Timeout. A ping at half
    // that time keeps a quiet but live link open. 0: never.
    double idleTimeoutSeconds = 30.0;
};

// One WebSocket connection (ws:// or wss://) on a thread of its own, which runs
// every callback. A socket connects once; Reconnect makes its successor.
// The operations may be called from any thread and return at once; refused
// ones are reported through onFailed.
class WebSocket {
public:
    WebSocket(std::string url, WebSocketSettings settings, WebSocketCallbacks callbacks);
    // Ends the connection without calling back; no callback runs once it returns
    // (unless it is run by the socket's own callback, which it then outlives).
    ~WebSocket();
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;

    void Connect();
    // A new socket with the same URL, settings and callbacks, already connecting.
    // This one is closed and falls silent, so a late report of the old
    // connection can never be taken for news of the new one.
    std::unique_ptr<WebSocket> Reconnect();

    // One binary message.
    void Send(std::vector<std::uint8_t> data);
    // The buffer of a message already sent, emptied, for the next one's bytes: an empty one
    // while none has come back. Filling it allocates nothing once it has the room.
    std::vector<std::uint8_t> TakeSpentBuffer();
    void Ping();
    // Drops the connection at once: onClosed(Forced).
    void Close();
    // Sends what is queued, then the close handshake: onClosed(Graceful).
    void CloseGracefully();

    // Set on the socket's thread before onConnected, cleared before the ending report.
    bool IsConnected() const;

private:
    std::string url;
    WebSocketSettings settings;
    WebSocketCallbacks callbacks;
    std::shared_ptr<WebSocketSession> session;
    std::thread thread;
};

}  // namespace engine
