#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tools/listener/listener.h"
#include "tools/localserver/connection_limits.h"

namespace localserver {

// The open multiplayer sockets by player and address, holding each to the limits. Only the
// server's I/O thread touches it.
class MultiplayerSockets {
public:
    explicit MultiplayerSockets(const ConnectionLimits& limits);

    // Takes a socket the player opens from that address: false (nothing kept) when the
    // address has its share open; else the player's oldest beyond its share are stopped.
    bool Admit(std::int32_t userNo, const std::string& address,
               const std::shared_ptr<listener::Session>& socket);
    // Stops every socket of the player (its session ended).
    void CloseFor(std::int32_t userNo);

private:
    struct Open {
        std::int32_t userNo;
        std::string address;
        std::weak_ptr<listener::Session> socket;
    };

    const ConnectionLimits& limits;
    std::vector<Open> open;  // oldest first
};

}  // namespace localserver
