#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sound/audio_info.h"

namespace engine {

// The cue-sheet file (content/sounds/README.md): "ZVCS", a version, then named cues,
// each a whole WAV or Ogg Vorbis file with a loop flag.
inline constexpr std::string_view kCueSheetMagic = "ZVCS";
inline constexpr std::uint16_t kCueSheetVersion = 1;
inline constexpr std::uint8_t kCueLoopFlag = 0x01;

struct Cue {
    std::string name;
    bool loop = false;
    AudioInfo audio;
    std::span<const std::uint8_t> data;  // inside the sheet's own copy of the file
};

// A cue sheet as registered: its name and its cues. The sheet keeps its own copy of the
// file, so the caller's buffer may go once it is made.
class CueSheet {
public:
    // Throws SoundError for bytes that are not a well-formed cue sheet.
    CueSheet(std::string name, std::span<const std::uint8_t> file);
    CueSheet(const CueSheet&) = delete;  // cues point into the owned bytes

    const std::string& Name() const { return name; }
    const std::vector<Cue>& Cues() const { return cues; }
    // Exact, case-sensitive names; null when the sheet has no such cue.
    const Cue* FindCue(std::string_view cueName) const;
    bool HasCue(std::string_view cueName) const { return FindCue(cueName) != nullptr; }

private:
    std::string name;
    std::vector<std::uint8_t> bytes;
    std::vector<Cue> cues;
};

}  // namespace engine
