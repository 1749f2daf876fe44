/*
 * Serialises cues into the layout that the CueSheet constructor reads: magic, version, count, then
 * the cues one after another. Each cue is checked before its own bytes are appended, and a failure
 * throws away the partial output. Field widths and order must change together with that
 * constructor.
 */
#include "engine/sound/cue_sheet_writer.h"

#include <algorithm>
#include <limits>

#include "engine/sound/audio_info.h"
#include "engine/sound/cue_sheet.h"
#include "engine/sound/sound_error.h"

namespace engine {
namespace {

// Writes the lowest byte first, as ByteReader expects: 0x0102 in two bytes becomes 02 01. Higher
// bytes are dropped silently, so callers check ranges beforehand.
void PutNumber(std::vector<std::uint8_t>& out, std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

}  // namespace

std::vector<std::uint8_t> WriteCueSheet(std::span<const CueSource> cues) {
    if (cues.size() > std::numeric_limits<std::uint16_t>::max()) {
        throw SoundError("a cue sheet holds at most 65535 cues");
    }
    std::vector<std::uint8_t> out(kCueSheetMagic.begin(), kCueSheetMagic.end());
    PutNumber(out, kCueSheetVersion, 2);
    PutNumber(out, cues.size(), 2);
    for (std::size_t i = 0; i < cues.size(); ++i) {
        const CueSource& cue = cues[i];
        if (cue.name.empty() || cue.name.size() > 255) {
            throw SoundError("cue " + std::to_string(i) + " needs a name of 1 to 255 bytes");
        }
        // Searches only the cues before this one, so the later of two equal names is reported.
        if (std::any_of(cues.begin(), cues.begin() + static_cast<std::ptrdiff_t>(i),
                        [&](const CueSource& c) { return c.name == cue.name; })) {
            throw SoundError("cue '" + cue.name + "' appears twice");
        }
        if (cue.data.size() > std::numeric_limits<std::uint32_t>::max()) {
            throw SoundError("cue '" + cue.name + "' is 4 GiB or more");
        }
        try {
            InspectAudio(cue.data);
        } catch (const SoundError& e) {
            throw SoundError("cue '" + cue.name + "': " + e.what());
        }
        // A cue named "hit" with 100 bytes of data takes 1 + 3 + 1 + 4 + 100 = 109 bytes.
        PutNumber(out, cue.name.size(), 1);
        out.insert(out.end(), cue.name.begin(), cue.name.end());
        PutNumber(out, cue.loop ? kCueLoopFlag : 0, 1);
        PutNumber(out, cue.data.size(), 4);
        out.insert(out.end(), cue.data.begin(), cue.data.end());
    }
    return out;
}

}  // namespace engine
