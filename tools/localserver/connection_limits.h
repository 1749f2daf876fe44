#pragma once

#include <chrono>
#include <cstddef>

namespace localserver {

// How long and how many connections the server lets a client hold, so that slow, silent or
// many connections of one client cannot shut the others out. Tests shorten the times.
struct ConnectionLimits {
    using Duration = std::chrono::milliseconds;

    // From accepting to a request's head read in full (TLS handshake included), and from the
    // end of an answer to the next head on a kept connection.
    Duration requestHead = std::chrono::seconds(10);
    Duration keptIdle = std::chrono::seconds(10);
    // Reading a request's body, and writing an answer.
    Duration transfer = std::chrono::seconds(20);
    // A multiplayer socket on which the client sent nothing, not even a ping. The game's
    // socket pings at half its own 30-second idle limit.
    Duration socketIdle = std::chrono::seconds(60);
    // A multiplayer frame split over messages, from its first piece to its last: a client
    // dribbling a long frame would otherwise hold the socket while never being silent.
    Duration partialFrame = std::chrono::seconds(10);
    // Open multiplayer sockets: a player's newest ones (opening another closes its oldest),
    // and those of one address (beyond, an upgrade is refused), so that sockets never take
    // every connection slot. A player keeps at least its newest.
    std::size_t socketsPerPlayer = 4;
    std::size_t socketsPerAddress = 128;
};

}  // namespace localserver
