// Feeds arbitrary bytes to the movie-file reader. A file may be refused with
// MovieFormatError; an accepted one has a frame size and rate in range, at least one frame
// inside its bytes, and cue points in time order.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/movie/movie_file.h"
#include "tools/fuzz/fuzz_quiet.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QuietFuzzLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto bytes = std::make_shared<const std::vector<std::uint8_t>>(data, data + size);
    try {
        const engine::MovieFile movie(bytes);
        const auto& cues = movie.CuePoints();
        const bool sorted = std::is_sorted(
            cues.begin(), cues.end(),
            [](const auto& a, const auto& b) { return a.timeMilliseconds < b.timeMilliseconds; });
        if (movie.Width() <= 0 || movie.Height() <= 0 || movie.FrameRate() == 0 ||
            movie.FrameCount() < 1 || !sorted) {
            __builtin_trap();
        }
        const std::uint8_t* begin = bytes->data();
        const std::uint8_t* end = begin + bytes->size();
        for (int i = 0; i < movie.FrameCount(); ++i) {
            const auto frame = movie.Frame(i);
            if (frame.size() > 0 && (frame.data() < begin || frame.data() + frame.size() > end)) {
                __builtin_trap();
            }
        }
    } catch (const engine::MovieFormatError&) {
    }
    return 0;
}
