#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zavel::Common::Network::WebSocket {

// Where the client may open multiplayer connections. The room server's
// address arrives in a message, so it is taken only when it names one of
// these hosts: the token must never reach any other.
struct MultiServerSettings {
    std::string matchingHost;
    std::uint16_t matchingPort = 8443;
    std::vector<std::string> roomHosts;
};

// "wss://{host}:{port}/ws?t={token}", the token percent-encoded.
class WebSocketUrl {
public:
    static std::string Matching(const MultiServerSettings& settings, std::string_view token);
    // No URL for a host outside the settings or a port outside 1..65535.
    static std::optional<std::string> Room(const MultiServerSettings& settings, std::string_view ip,
                                           std::int64_t port, std::string_view token);
};

}  // namespace Zavel::Common::Network::WebSocket
