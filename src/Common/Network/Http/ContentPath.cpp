#include "Common/Network/Http/ContentPath.h"

#include <algorithm>

namespace Zavel::Common::Network::Http {

bool IsContentPath(std::string_view path) {
    if (path.empty() || path.front() == '/') {
        return false;
    }
    const bool badCharacter = std::any_of(path.begin(), path.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7f || c == '\\' || c == '?' || c == '#' || c == '%';
    });
    if (badCharacter) {
        return false;
    }
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view segment = path.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

}  // namespace Zavel::Common::Network::Http
