/*
 * Decides which entry names are allowed and which count as the same, for both reading and writing
 * bundles.
 */
#include "engine/assets/entry_name.h"

#include "engine/assets/bundle_format.h"
#include "engine/text/case.h"

namespace engine {

std::string EntryNameProblem(std::string_view name) {
    if (name.empty()) {
        return "an empty name";
    }
    if (name.size() > bundle_format::kLongestName) {
        return "a name of " + std::to_string(name.size()) + " bytes (at most " +
               std::to_string(bundle_format::kLongestName) + ")";
    }
    // Unsigned matters: with a signed char, UTF-8 bytes from 0x80 up would be negative and pass
    // for control characters.
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7F) {
            return "a control character in the name '" + std::string(name) + "'";
        }
    }
    return {};
}

std::string LowerEntryName(std::string_view name) {
    return ToLowerInvariant(name);
}

}  // namespace engine
