// Feeds arbitrary bytes to the WAV and Ogg Vorbis header reader. A file may be refused with
// SoundError; an accepted one has a finite, non-negative length.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/sound/audio_info.h"
#include "engine/sound/sound_error.h"
#include "tools/fuzz/fuzz_quiet.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QuietFuzzLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const engine::AudioInfo info =
            engine::InspectAudio(std::span<const std::uint8_t>(data, size));
        if (!std::isfinite(info.lengthSeconds) || info.lengthSeconds < 0) {
            __builtin_trap();
        }
    } catch (const engine::SoundError&) {
    }
    return 0;
}
