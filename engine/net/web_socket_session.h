#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/web_socket.h"

namespace engine {

// The connection behind a WebSocket. Its operations post work to its own
// event loop, which Run drives on the socket's thread.
class WebSocketSession {
public:
    virtual ~WebSocketSession() = default;

    virtual void Run() = 0;
    virtual void Connect() = 0;
    virtual void Send(std::vector<std::uint8_t> data) = 0;
    virtual void Ping() = 0;
    virtual void Close() = 0;
    virtual void CloseGracefully() = 0;
    // Mutes every callback, ends the connection and lets Run return.
    virtual void Shutdown() = 0;

    bool IsConnected() const { return connected; }

protected:
    std::atomic<bool> connected{false};
};

std::shared_ptr<WebSocketSession> MakeWebSocketSession(const std::string& url,
                                                       const WebSocketSettings& settings,
                                                       const WebSocketCallbacks& callbacks);

}  // namespace engine
