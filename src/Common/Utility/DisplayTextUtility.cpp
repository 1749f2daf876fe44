#include "Common/Utility/DisplayTextUtility.h"

#include "engine/text/text_elements.h"

namespace Zavel::Common::Utility {

std::string DisplayTextUtility::Unescape(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    bool escaped = false;
    for (std::string_view element : engine::TextElements(text)) {
        if (escaped) {
            result += element == "n" ? std::string_view("\n") : element;
            escaped = false;
        } else if (element == "\\") {
            escaped = true;
        } else {
            result += element;
        }
    }
    return result;
}

}  // namespace Zavel::Common::Utility
