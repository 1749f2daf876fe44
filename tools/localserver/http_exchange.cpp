/*
 * Finds a request header by scanning the list and lowering both names byte by byte.
 */
#include "tools/localserver/http_exchange.h"

#include <algorithm>
#include <cctype>

namespace localserver {

std::string IncomingRequest::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        // Passing both ends makes lengths count too, so a mere prefix does not match.
        if (std::equal(key.begin(), key.end(), name.begin(), name.end(),
                       [](unsigned char a, unsigned char b) {
                           return std::tolower(a) == std::tolower(b);
                       })) {
            return value;
        }
    }
    return {};
}

}  // namespace localserver
