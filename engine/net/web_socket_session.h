#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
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

    // A sent message's buffer, emptied, or an empty one while none has come back.
    std::vector<std::uint8_t> TakeSpent();

protected:
    // Called on the socket's thread once a message is written: its room goes back to the
    // thread that fills the next, so that a steady stream of sends allocates nothing there.
    void KeepSpent(std::vector<std::uint8_t>&& bytes);

    std::atomic<bool> connected{false};

private:
    // A few buffers of ordinary messages are enough to cover those in flight.
    static constexpr std::size_t kKeptSpent = 8;
    static constexpr std::size_t kKeptSpentBytes = std::size_t{64} << 10;
    std::mutex spentLock;
    std::vector<std::vector<std::uint8_t>> spent;
};

std::shared_ptr<WebSocketSession> MakeWebSocketSession(const std::string& url,
                                                       const WebSocketSettings& settings,
                                                       const WebSocketCallbacks& callbacks);

}  // namespace engine
