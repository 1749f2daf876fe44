#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct CueSource {
    std::string name;
    std::vector<std::uint8_t> data;  // a whole WAV or Ogg Vorbis file
    bool loop = false;
};

// Writes a cue-sheet file. Throws SoundError for anything the reader would refuse: a cue
// without a name or with one over 255 bytes, a repeated name, data that is neither WAV nor
// Ogg Vorbis, more than 65,535 cues or a cue of 4 GiB or more.
std::vector<std::uint8_t> WriteCueSheet(std::span<const CueSource> cues);

}  // namespace engine
