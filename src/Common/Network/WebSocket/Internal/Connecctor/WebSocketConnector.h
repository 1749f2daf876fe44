#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "Common/Network/WebSocket/Internal/Synchronizer/IWebSocketSynchronizer.h"
#include "engine/crypto/bytes.h"
#include "engine/net/web_socket.h"

namespace Zavel::Common::Network::WebSocket::Internal::Connecctor {

// Owns the platform socket and turns its reports, on the socket's thread,
// into events for the main thread.
class WebSocketConnector {
public:
    WebSocketConnector(std::string url, engine::TlsTrust trust);
    ~WebSocketConnector();
    WebSocketConnector(const WebSocketConnector&) = delete;
    WebSocketConnector& operator=(const WebSocketConnector&) = delete;

    void SetSynchronizer(std::shared_ptr<Synchronizer::IWebSocketSynchronizer> synchronizer);
    // Opens the socket, or a successor of the existing one.
    void Connect();
    void Disconnect();
    void SendData(engine::Bytes data);
    // The room of a frame already sent, for the next one; empty without one.
    engine::Bytes TakeSpentBuffer();
    // Written on the socket's thread; safe to read on any.
    bool IsConnected() const { return shared->isConnected.load(); }

private:
    // What the socket's callbacks reach; it outlives any of them.
    struct Shared {
        std::atomic<bool> isConnected = false;
        std::mutex lock;
        std::shared_ptr<Synchronizer::IWebSocketSynchronizer> synchronizer;
        void Post(Dispatcher::WebSocketEventType type, Synchronizer::EventParamValue e);
    };
    engine::WebSocketCallbacks Callbacks() const;

    std::string url;
    engine::WebSocketSettings settings;
    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
    std::unique_ptr<engine::WebSocket> socket;
};

}  // namespace Zavel::Common::Network::WebSocket::Internal::Connecctor
