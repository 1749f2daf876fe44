/*
 * Plain substring splitting and counting, both scanning left to right and resuming after each
 * whole match.
 */
#include "Common/Extensions/StringExtensions.h"

namespace Zavel::Common::Extensions {

std::vector<std::string> Split(std::string_view s, std::string_view separator) {
    std::vector<std::string> parts;
    // An empty separator would be found at `start` for ever, so the text comes back whole.
    if (separator.empty()) {
        parts.emplace_back(s);
        return parts;
    }
    std::size_t start = 0;
    for (std::size_t found; (found = s.find(separator, start)) != std::string_view::npos;) {
        parts.emplace_back(s.substr(start, found - start));
        start = found + separator.size();
    }
    // The rest is added even when empty: "a,,b," at "," gives "a", "", "b", "".
    parts.emplace_back(s.substr(start));
    return parts;
}

int CountOf(std::string_view s, std::string_view sub) {
    if (sub.empty()) {
        return 0;  // an empty needle would match everywhere and never advance
    }
    int count = 0;
    // Stepping by the whole match keeps matches apart: "aa" in "aaaa" counts 2, not 3.
    for (std::size_t at = s.find(sub); at != std::string_view::npos;
         at = s.find(sub, at + sub.size())) {
        ++count;
    }
    return count;
}

}  // namespace Zavel::Common::Extensions
