#pragma once

#include <cstdint>
#include <string>

namespace Zavel::Common::Network::WebSocket::EventParam {

// closeCode: 0 closed by this side, 1 closed gracefully or a failed attempt,
// 2 closed by the server, 3 timed out. Shown to the player on a failed first connect.
struct WebSocketCloseEventParam {
    std::uint16_t closeCode = 0;
    std::string message;
};

}  // namespace Zavel::Common::Network::WebSocket::EventParam
