#pragma once

#include <string_view>

namespace Zavel::Common::Utility {

// Copies a text (a player id, a take-over code) to the device clipboard.
class ClipboardHelper {
public:
    static void SetText(std::string_view str);
};

}  // namespace Zavel::Common::Utility
