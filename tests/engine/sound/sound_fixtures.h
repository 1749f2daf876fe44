#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/sound/cue_sheet_writer.h"

// Small audio files made in memory, and the one real Ogg Vorbis file the tests read
// (0.25 s of a 440 Hz tone, 5513 samples at 22,050 Hz, mono).
namespace sound_fixtures {

inline constexpr double kToneOggSeconds = 5513.0 / 22050.0;

inline void Put(std::vector<std::uint8_t>& out, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

// Byte by byte: GCC 12 at -O3 misreads a four-byte range insert into a vector just grown
// from empty as an overflow (-Wstringop-overflow).
inline void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(tag[i]));
    }
}

struct WavShape {
    std::uint32_t rate = 8000;
    std::uint16_t channels = 1;
    std::uint16_t bits = 16;
    std::uint32_t frames = 0;
    std::uint16_t encoding = 1;  // PCM
};

// A WAV file of silence; `extraChunk` (odd-sized, padded) goes before the data when set.
inline std::vector<std::uint8_t> MakeWav(WavShape s, bool extraChunk = false) {
    const std::uint16_t block = static_cast<std::uint16_t>(s.channels * s.bits / 8);
    const std::uint32_t dataSize = s.frames * block;
    std::vector<std::uint8_t> out;
    PutTag(out, "RIFF");
    Put(out, 0, 4);  // patched below
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put(out, 16, 4);
    Put(out, s.encoding, 2);
    Put(out, s.channels, 2);
    Put(out, s.rate, 4);
    Put(out, s.rate * block, 4);
    Put(out, block, 2);
    Put(out, s.bits, 2);
    if (extraChunk) {
        PutTag(out, "LIST");
        Put(out, 3, 4);
        out.insert(out.end(), {'a', 'b', 'c', 0});
    }
    PutTag(out, "data");
    Put(out, dataSize, 4);
    out.resize(out.size() + dataSize, 0);
    const std::uint32_t riff = static_cast<std::uint32_t>(out.size() - 8);
    for (int i = 0; i < 4; ++i) {
        out[4 + i] = static_cast<std::uint8_t>(riff >> (8 * i));
    }
    return out;
}

// A WAV file that sounds for `seconds` (at 1000 frames a second, so lengths are exact).
inline std::vector<std::uint8_t> WavOfSeconds(double seconds) {
    return MakeWav({.rate = 1000, .frames = static_cast<std::uint32_t>(seconds * 1000 + 0.5)});
}

inline std::vector<std::uint8_t> ReadData(const std::string& name) {
    std::ifstream in(std::string(ZAVEL_TEST_DATA_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::vector<std::uint8_t> ToneOgg() {
    return ReadData("tone.ogg");
}

inline std::vector<std::uint8_t> Sheet(const std::vector<engine::CueSource>& cues) {
    return engine::WriteCueSheet(cues);
}

}  // namespace sound_fixtures
