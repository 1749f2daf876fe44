#include "Common/Utility/DisplayTextUtility.h"

#include "engine/text/text_elements.h"

namespace Zavel::Common::Utility {

std::string DisplayTextUtility::Unescape(std::string_view text) {
    std::string result;
    Unescape(text, result);
    return result;
}

void DisplayTextUtility::Unescape(std::string_view text, std::string& result) {
    result.clear();
    result.reserve(text.size());
    bool escaped = false;
    // Walked in place: the widgets unescape every text they show, some of them every frame.
    for (std::size_t offset = 0; offset < text.size();) {
        const std::string_view element =
            text.substr(offset, engine::TextElementLength(text, offset));
        offset += element.size();
        if (escaped) {
            result += element == "n" ? std::string_view("\n") : element;
            escaped = false;
        } else if (element == "\\") {
            escaped = true;
        } else {
            result += element;
        }
    }
}

}  // namespace Zavel::Common::Utility
