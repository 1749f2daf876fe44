#pragma once

#include <cstdint>
#include <span>

namespace engine {

enum class AudioEncoding { Wav, OggVorbis };

struct AudioInfo {
    AudioEncoding encoding = AudioEncoding::Wav;
    double lengthSeconds = 0;
};

// Reads what a cue's data is and how long it sounds from the WAV header (PCM or float)
// or from the Ogg Vorbis pages, without decoding any samples. Throws SoundError for
// anything else, or for a file that is truncated or inconsistent.
AudioInfo InspectAudio(std::span<const std::uint8_t> data);

}  // namespace engine
