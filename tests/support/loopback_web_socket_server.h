#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/loopback_tls.h"

namespace engine::loopback {

enum class WebSocketServerMode {
    Echo,            // answers every message with the same bytes
    Silent,          // accepts, then never reads: pings go unanswered
    RefuseUpgrade,   // answers the upgrade request with 403
    WrongAcceptKey,  // answers 101 with an accept key that fits no request
    MuteTcp,         // accepts the TCP connection and never speaks
};

// A WebSocket server on 127.0.0.1, over TLS when given a certificate. The
// actions apply to the newest connection.
class LoopbackWebSocketServer {
public:
    LoopbackWebSocketServer(const TestCertificate* certificate, WebSocketServerMode mode);
    ~LoopbackWebSocketServer();
    LoopbackWebSocketServer(const LoopbackWebSocketServer&) = delete;
    LoopbackWebSocketServer& operator=(const LoopbackWebSocketServer&) = delete;

    std::uint16_t Port() const;
    // "wss://127.0.0.1:port" (or ws://) followed by `pathAndQuery`.
    std::string Url(const std::string& pathAndQuery) const;

    int Accepted() const;
    int PingsReceived() const;
    std::vector<std::vector<std::uint8_t>> Received() const;

    void Send(std::vector<std::uint8_t> message);
    void Ping();
    void Close(std::uint16_t code);
    // Bytes straight into the stream under the WebSocket framing.
    void WriteRaw(std::vector<std::uint8_t> bytes);
    // Bytes straight onto TCP, under TLS.
    void WriteRawTcp(std::vector<std::uint8_t> bytes);
    // Drops the TCP connection without a close frame.
    void Drop();

    struct State;

private:
    std::shared_ptr<State> state;
};

}  // namespace engine::loopback
