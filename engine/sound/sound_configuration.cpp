/*
 * Checks the text line by line and accepts it only when the first line equals the header and the
 * others are empty or start with '#'; the value returned is then the default one.
 */
#include "engine/sound/sound_configuration.h"

#include <string>

#include "engine/sound/sound_error.h"

namespace engine {
namespace {

constexpr std::string_view kHeader = "zavel-sound-configuration 1";

}  // namespace

SoundConfiguration ParseSoundConfiguration(std::string_view text) {
    int lineNumber = 0;
    // An empty text still runs the loop once, so it fails the header check instead of passing.
    while (!text.empty() || lineNumber == 0) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        ++lineNumber;
        if (lineNumber == 1) {
            if (line != kHeader) {
                throw SoundError("the first line is not \"" + std::string(kHeader) + "\"");
            }
        } else if (!line.empty() && !line.starts_with('#')) {
            throw SoundError("line " + std::to_string(lineNumber) + " is not a comment");
        }
    }
    return {};
}

}  // namespace engine
