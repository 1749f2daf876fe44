/*
 * Parses a whole cue sheet in the constructor, so a CueSheet that exists has passed every check
 * here. One ByteReader moves through the sheet's own bytes in file order, and each cue keeps a
 * span into them. Lookups then scan the cues in order.
 */
#include "engine/sound/cue_sheet.h"

#include <algorithm>

#include "engine/sound/byte_reader.h"
#include "engine/sound/sound_error.h"

namespace engine {

CueSheet::CueSheet(std::string sheetName, std::span<const std::uint8_t> file)
    : name(std::move(sheetName)), bytes(file.begin(), file.end()) {
    // Reads the member copy, not the caller's buffer, because the cue spans must outlive this
    // call.
    ByteReader r(bytes, "cue sheet '" + name + "'");
    auto magic = r.Take(kCueSheetMagic.size());
    if (!std::equal(magic.begin(), magic.end(), kCueSheetMagic.begin())) {
        r.Fail("not a cue-sheet file");
    }
    if (std::uint16_t version = r.U16(); version != kCueSheetVersion) {
        r.Fail("version " + std::to_string(version) + " is not " +
               std::to_string(kCueSheetVersion));
    }
    std::uint16_t count = r.U16();
    cues.reserve(count);
    for (std::uint16_t i = 0; i < count; ++i) {
        Cue cue;
        auto nameBytes = r.Take(r.U8());
        cue.name.assign(nameBytes.begin(), nameBytes.end());
        if (cue.name.empty()) {
            r.Fail("cue " + std::to_string(i) + " has no name");
        }
        // The current cue is not in the list yet, so this compares it with earlier ones only.
        if (HasCue(cue.name)) {
            r.Fail("cue '" + cue.name + "' appears twice");
        }
        std::uint8_t flags = r.U8();
        // Refuses bits beyond the loop flag: 0x03 leaves 0x02 and fails.
        if ((flags & ~kCueLoopFlag) != 0) {
            r.Fail("cue '" + cue.name + "' has unknown flags");
        }
        cue.loop = (flags & kCueLoopFlag) != 0;
        cue.data = r.Take(r.U32());
        // Caught and thrown again to add the sheet and cue names.
        try {
            cue.audio = InspectAudio(cue.data);
        } catch (const SoundError& e) {
            r.Fail("cue '" + cue.name + "': " + e.what());
        }
        cues.push_back(std::move(cue));
    }
    if (r.Remaining() != 0) {
        r.Fail(std::to_string(r.Remaining()) + " bytes after the last cue");
    }
}

// The result points into the sheet's own list, so it must not be used after the sheet is gone.
const Cue* CueSheet::FindCue(std::string_view cueName) const {
    auto it = std::find_if(cues.begin(), cues.end(),
                           [cueName](const Cue& c) { return c.name == cueName; });
    return it == cues.end() ? nullptr : &*it;
}

}  // namespace engine
