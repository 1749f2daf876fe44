#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The pieces of an absolute URL that a client needs to open a connection.
struct UrlParts {
    std::string scheme;  // lower case
    std::string host;    // an IPv6 literal without its brackets
    std::uint16_t port = 0;
    std::string target;  // path and query; "/" when the URL has none
};

// Splits "scheme://host[:port][/path][?query]". Refuses user information,
// an empty host, a bad port and schemes other than http, https, ws and wss.
std::optional<UrlParts> SplitUrl(std::string_view url);

}  // namespace engine
