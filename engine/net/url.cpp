#include "engine/net/url.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace engine {
namespace {

// Doubles as the list of accepted schemes, since SplitUrl refuses a URL that has no default port.
// Expects lower case.
std::optional<std::uint16_t> DefaultPort(std::string_view scheme) {
    if (scheme == "http" || scheme == "ws") {
        return 80;
    }
    if (scheme == "https" || scheme == "wss") {
        return 443;
    }
    return std::nullopt;
}

// from_chars stops at the first character that is no digit, so end must have reached the end of
// the text: "80a" fails there, "70000" fails on the range.
std::optional<std::uint16_t> ParsePort(std::string_view text) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value == 0 ||
        value > 65535) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(value);
}

}  // namespace

std::optional<UrlParts> SplitUrl(std::string_view url) {
    const std::size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos || schemeEnd == 0) {
        return std::nullopt;
    }
    UrlParts parts;
    parts.scheme = std::string(url.substr(0, schemeEnd));
    // The lambda takes unsigned char because tolower is undefined for negative values.
    std::transform(parts.scheme.begin(), parts.scheme.end(), parts.scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::optional<std::uint16_t> defaultPort = DefaultPort(parts.scheme);
    if (!defaultPort) {
        return std::nullopt;
    }

    const std::string_view rest = url.substr(schemeEnd + 3);
    // Cutting the authority off first keeps an '@' or ':' in the path or query out of the checks
    // below.
    const std::size_t authorityEnd = rest.find_first_of("/?#");
    const std::string_view authority = rest.substr(0, authorityEnd);
    if (authority.find('@') != std::string_view::npos) {
        return std::nullopt;
    }

    std::string_view host = authority;
    std::string_view port;
    if (authority.starts_with('[')) {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        // For "[::1]:8443" close is 4, so the host is the 3 characters "::1" and ":8443" is left
        // over.
        host = authority.substr(1, close - 1);
        const std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (!after.starts_with(':')) {
                return std::nullopt;
            }
            port = after.substr(1);
            if (port.empty()) {
                return std::nullopt;
            }
        }
    } else if (const std::size_t colon = authority.rfind(':'); colon != std::string_view::npos) {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
        if (port.empty()) {
            return std::nullopt;
        }
    }
    if (host.empty()) {
        return std::nullopt;
    }
    parts.host = std::string(host);
    // Empty can only mean that no port was written, since a bare ':' was refused above.
    if (port.empty()) {
        parts.port = *defaultPort;
    } else if (const auto parsed = ParsePort(port)) {
        parts.port = *parsed;
    } else {
        return std::nullopt;
    }

    if (authorityEnd == std::string_view::npos) {
        parts.target = "/";
    } else {
        // The fragment never travels.
        std::string_view target = rest.substr(authorityEnd);
        target = target.substr(0, target.find('#'));
        parts.target = target.starts_with('/') ? std::string(target) : "/" + std::string(target);
    }
    return parts;
}

}  // namespace engine
