#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "tools/localserver/multiplayer_connection.h"

namespace localserver {
namespace {

using ErrorCode = boost::system::error_code;

// Answers waiting for a client that sends without reading; beyond this the connection ends.
constexpr std::size_t kMaxMultiplayerOutbox = 1024;

}  // namespace

void MultiplayerConnection::Read() {
    buffer.clear();
    socket.async_read(buffer, [self = shared_from_this()](const ErrorCode& error, std::size_t) {
        if (error) {
            self->idle.cancel();
            self->connection->Stop();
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
    std::vector<engine::Bytes> answers;
    try {
        answers = room.Receive(
            engine::ByteView(static_cast<const std::uint8_t*>(data.data()), data.size()));
    } catch (const std::exception&) {
        connection->Stop();
        return;
    }
    if (!room.HasPartialFrame()) {
        partialSince.reset();
    } else if (room.PartialFrameIsNew()) {
        // Its limit may come before the silence's.
        partialSince = lastHeard;
        WatchIdle();
    }
    for (auto& answer : answers) {
        outbox.push_back(std::move(answer));
    }
    if (outbox.size() > kMaxMultiplayerOutbox) {
        connection->Stop();
        return;
    }
    if (!writing) {
        Write();
    }
    Read();
}

}  // namespace localserver
