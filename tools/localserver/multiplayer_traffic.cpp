#include <boost/asio/post.hpp>

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "tools/localserver/multiplayer_connection.h"

namespace localserver {
namespace {

using ErrorCode = boost::system::error_code;
using Zavel::Common::Network::WebSocket::WebSocketAPI;

// Answers waiting for a client that sends without reading; beyond this the connection ends.
constexpr std::size_t kMaxMultiplayerOutbox = 1024;

}  // namespace

void MultiplayerConnection::Read() {
    buffer.clear();
    socket.async_read(buffer, [self = shared_from_this()](const ErrorCode& error, std::size_t) {
        if (error) {
            self->idle.cancel();
            self->connection->Stop();
            std::lock_guard lock(self->hubMutex);
            self->hub.Leave(self.get(), std::chrono::steady_clock::now());
        } else {
            self->OnMessage();
        }
    });
}

std::chrono::steady_clock::time_point MultiplayerConnection::Deadline() const {
    const auto silent = lastHeard + limits.socketIdle;
    return partialSince ? std::min(silent, *partialSince + limits.partialFrame) : silent;
}

void MultiplayerConnection::WatchIdle() {
    idle.expires_at(Deadline());
    idle.async_wait([self = shared_from_this()](const ErrorCode& error) {
        if (error) {
            return;
        }
        if (std::chrono::steady_clock::now() >= self->Deadline()) {
            self->connection->Stop();
        } else {
            self->WatchIdle();
        }
    });
}

void MultiplayerConnection::OnMessage() {
    lastHeard = std::chrono::steady_clock::now();
    const auto data = buffer.cdata();
    try {
        std::lock_guard lock(hubMutex);
        frames.Receive(engine::ByteView(static_cast<const std::uint8_t*>(data.data()), data.size()),
                       [&](WebSocketAPI api, std::string_view json) {
                           hub.Receive(shared_from_this(), player, api, json, lastHeard);
                       });
    } catch (const std::exception&) {
        connection->Stop();
        std::lock_guard lock(hubMutex);
        hub.Leave(this, lastHeard);
        return;
    }
    if (!frames.HasPartialFrame()) {
        partialSince.reset();
    } else if (frames.PartialFrameIsNew()) {
        // Its limit may come before the silence's.
        partialSince = lastHeard;
        WatchIdle();
    }
    Read();
}

void MultiplayerConnection::Send(engine::Bytes frame) {
    // Posted, never run at once, even on this connection's own strand: the room sends under
    // the hub's lock, and the strand keeps posts in order, so every member reads the room's
    // messages in the order the room sent them.
    boost::asio::post(socket.get_executor(),
                      [self = shared_from_this(), frame = std::move(frame)]() mutable {
                          self->Queue(std::move(frame));
                      });
}

void MultiplayerConnection::Queue(engine::Bytes frame) {
    outbox.push_back(std::move(frame));
    if (outbox.size() > kMaxMultiplayerOutbox) {
        connection->Stop();
        return;
    }
    if (!writing) {
        Write();
    }
}

void MultiplayerConnection::Close() {
    connection->Stop();
}

}  // namespace localserver
