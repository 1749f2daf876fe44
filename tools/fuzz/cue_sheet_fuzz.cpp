// Feeds arbitrary bytes to the cue-sheet reader. A sheet may be refused with SoundError; an
// accepted one holds cues with names, data inside its own copy of the file and a length.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/sound/cue_sheet.h"
#include "engine/sound/sound_error.h"
#include "tools/fuzz/fuzz_quiet.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QuietFuzzLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const engine::CueSheet sheet("fuzz", std::span<const std::uint8_t>(data, size));
        for (const engine::Cue& cue : sheet.Cues()) {
            if (cue.name.empty() || sheet.FindCue(cue.name) != &cue ||
                !std::isfinite(cue.audio.lengthSeconds) || cue.audio.lengthSeconds < 0 ||
                cue.data.size() > size) {
                __builtin_trap();
            }
        }
    } catch (const engine::SoundError&) {
    }
    return 0;
}
