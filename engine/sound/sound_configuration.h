#pragma once

#include <string_view>

namespace engine {

// The sound configuration file: the line "zavel-sound-configuration 1", then only blank
// lines and "#" comments. The game sets volumes per source and uses no categories, buses
// or fades, so the version is all the file holds.
struct SoundConfiguration {
    int version = 1;
};

// Throws SoundError for any other content.
SoundConfiguration ParseSoundConfiguration(std::string_view text);

}  // namespace engine
