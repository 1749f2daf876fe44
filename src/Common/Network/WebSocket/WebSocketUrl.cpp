/*
 * Builds the secure WebSocket addresses for the matching server and for a room server. Both go
 * through the same builder, which encodes the token; the room address is first checked against the
 * configured hosts and the port range, because it comes from a message.
 */
#include "Common/Network/WebSocket/WebSocketUrl.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"

namespace Zavel::Common::Network::WebSocket {

namespace {

// Ignores case, as host names do. The four-iterator form of equal returns false for different
// lengths, so a prefix does not match. The casts matter because tolower is undefined for negative
// char values.
bool SameHost(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// Leaves only letters, digits and four marks as they are, and writes every other byte as two hex
// digits. For "a+b", the plus is 0x2B: the high half gives 2 and the low half B, hence "a%2Bb".
std::string PercentEncoded(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
            out.push_back(c);
        } else {
            out += {'%', kHex[byte >> 4], kHex[byte & 0xF]};
        }
    }
    return out;
}

std::string Build(std::string_view host, std::int64_t port, std::string_view token) {
    // An IPv6 literal takes brackets in a URL.
    const bool literal6 = host.find(':') != std::string_view::npos;
    return "wss://" + (literal6 ? "[" + std::string(host) + "]" : std::string(host)) + ":" +
           std::to_string(port) + "/ws?t=" + PercentEncoded(token);
}

}  // namespace

std::string WebSocketUrl::Matching(const MultiServerSettings& settings, std::string_view token) {
    return Build(settings.matchingHost, settings.matchingPort, token);
}

std::optional<std::string> WebSocketUrl::Room(const MultiServerSettings& settings,
                                              std::string_view ip, std::int64_t port,
                                              std::string_view token) {
    // The text must equal an entry apart from case; no name is resolved. With no entries, every
    // room is refused.
    const bool allowed =
        std::any_of(settings.roomHosts.begin(), settings.roomHosts.end(),
                    [ip](const std::string& host) { return !host.empty() && SameHost(host, ip); });
    if (!allowed || port < 1 || port > 65535) {
        engine::Log::Error("The room server's address is not one the settings allow.");
        return std::nullopt;
    }
    return Build(ip, port, token);
}

}  // namespace Zavel::Common::Network::WebSocket
