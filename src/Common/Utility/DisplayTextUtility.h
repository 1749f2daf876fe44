#pragma once

#include <string>
#include <string_view>

namespace Zavel::Common::Utility {

class DisplayTextUtility {
public:
    // Resolves the backslash escapes of server and message texts, walking text elements:
    // "\n" is a line feed, a backslash before any other element stands for that element,
    // and a backslash at the very end is dropped.
    static std::string Unescape(std::string_view text);
    // The same into `out`, whose room is kept: for a widget that sets texts often.
    static void Unescape(std::string_view text, std::string& out);
};

}  // namespace Zavel::Common::Utility
