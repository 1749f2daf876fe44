/*
 * Picks the session token out of a request target by walking its query pair by pair.
 */
#include "tools/localserver/multiplayer_target.h"

namespace localserver {

std::optional<std::string> MultiplayerToken(std::string_view target) {
    const std::size_t question = target.find('?');
    if (question == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view query = target.substr(question + 1);
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        // The name must be exactly `t`: "?a=1&t=abc" gives "abc", "?tt=abc" gives none, and "?t="
        // gives an empty string rather than none.
        if (pair.starts_with("t=")) {
            return std::string(pair.substr(2));
        }
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
    }
    return std::nullopt;
}

}  // namespace localserver
