/*
 * Identifies sound data by its first four bytes and works out its length from container headers
 * alone. InspectAudio chooses between a walk over WAV chunks and a walk over Ogg pages. Both read
 * through a ByteReader, whose bounds checks turn truncated input into a SoundError, and both check
 * their divisors before computing seconds.
 */
#include "engine/sound/audio_info.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/sound/byte_reader.h"

namespace engine {
namespace {

// The size test comes first, so data shorter than the tag is a mismatch and is not read past its
// end.
bool StartsWith(std::span<const std::uint8_t> data, std::string_view tag) {
    return data.size() >= tag.size() && std::equal(tag.begin(), tag.end(), data.begin());
}

bool Is(std::span<const std::uint8_t> bytes, std::string_view tag) {
    return StartsWith(bytes, tag) && bytes.size() == tag.size();
}

// Encoding codes from the first field of a WAV fmt chunk.
constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kExtensible = 0xFFFE;

// Walks the chunks until both fmt and data have been seen, in either order, skipping others by
// their size. Whatever follows is not read.
double WavLength(std::span<const std::uint8_t> data) {
    ByteReader r(data, "WAV data");
    r.Take(4);  // "RIFF"
    r.U32();    // RIFF size: writers disagree on it, the chunks are what count
    if (!Is(r.Take(4), "WAVE")) {
        r.Fail("RIFF data that is not WAVE");
    }
    bool haveFormat = false;
    bool haveData = false;
    std::uint16_t encoding = 0, channels = 0, blockAlign = 0;
    std::uint32_t rate = 0, dataSize = 0;
    while (!(haveFormat && haveData)) {
        if (r.Remaining() == 0) {
            r.Fail(haveFormat ? "no data chunk" : "no fmt chunk");
        }
        auto id = r.Take(4);
        std::uint32_t size = r.U32();
        // Checked here so that the error names the chunk's size instead of a plain truncation.
        if (size > r.Remaining()) {
            r.Fail("a chunk of " + std::to_string(size) + " bytes runs past the end");
        }
        if (Is(id, "fmt ")) {
            // The fields below take 2 + 2 + 4 + 4 + 2 + 2 = 16 bytes. A smaller size would make
            // size - 16 wrap round to a huge count.
            if (size < 16) {
                r.Fail("fmt chunk of " + std::to_string(size) + " bytes");
            }
            encoding = r.U16();
            channels = r.U16();
            rate = r.U32();
            r.U32();  // byte rate, derived from the others
            blockAlign = r.U16();
            r.U16();  // bits per sample, folded into blockAlign
            r.Take(size - 16);
            haveFormat = true;
        } else {
            if (Is(id, "data")) {
                dataSize = size;
                haveData = true;
            }
            r.Take(size);
        }
        // A missing pad byte after the last chunk is tolerated.
        if (size % 2 == 1 && r.Remaining() > 0) {
            r.Take(1);  // chunks are padded to an even size
        }
    }
    if (encoding != kPcm && encoding != kFloat && encoding != kExtensible) {
        r.Fail("encoding " + std::to_string(encoding) + " is not PCM or float");
    }
    if (channels == 0 || rate == 0 || blockAlign == 0) {
        r.Fail("fmt chunk with no channels, rate or block size");
    }
    // Whole sample frames over frames per second: 176,400 bytes in blocks of 4 at 44,100 Hz last 1
    // second. The integer division drops an incomplete last frame.
    return static_cast<double>(dataSize / blockAlign) / rate;
}

// The granule position of a Vorbis page counts samples per channel up to that page, so the last
// valid one divided by the rate is the length: 96,000 at 48,000 Hz is 2 seconds.
double OggVorbisLength(std::span<const std::uint8_t> data) {
    ByteReader r(data, "Ogg data");
    std::uint32_t serial = 0;
    std::uint32_t rate = 0;
    std::uint64_t lastGranule = 0;
    bool first = true;
    while (r.Remaining() > 0) {
        if (!Is(r.Take(4), "OggS")) {
            r.Fail("no page at byte " + std::to_string(r.Offset() - 4));
        }
        if (r.U8() != 0) {
            r.Fail("unknown Ogg version");
        }
        std::uint8_t type = r.U8();
        std::uint64_t granule = r.U64();
        std::uint32_t pageSerial = r.U32();
        r.U32();  // sequence number
        r.U32();  // checksum, left to the decoder
        // A count byte, then that many segment sizes, whose sum is the body size: 255, 255 and 10
        // make 520 bytes.
        auto lacing = r.Take(r.U8());
        std::size_t bodySize = 0;
        for (std::uint8_t part : lacing) {
            bodySize += part;
        }
        auto body = r.Take(bodySize);
        // Bit 0x02 marks the beginning of a stream. The size test must precede body[0], and 30
        // bytes is the full identification header.
        if (first) {
            // The first page holds the identification header, which alone gives the rate.
            if ((type & 0x02) == 0 || body.size() < 30 || body[0] != 1 ||
                !StartsWith(body.subspan(1), "vorbis")) {
                r.Fail("not an Ogg Vorbis stream");
            }
            ByteReader id(body.subspan(7), "Ogg Vorbis header");
            std::uint32_t version = id.U32();
            std::uint8_t channels = id.U8();
            rate = id.U32();
            if (version != 0 || channels == 0 || rate == 0) {
                r.Fail("bad Vorbis identification header");
            }
            serial = pageSerial;
            first = false;
        } else if (pageSerial != serial) {
            // Another stream counts its granules separately, so a single length could not be taken
            // from the last page.
            r.Fail("more than one logical stream");
        }
        // A granule of all ones marks a page on which no packet ends.
        if (granule != ~std::uint64_t{0}) {
            lastGranule = granule;
        }
    }
    if (first) {
        r.Fail("no pages");
    }
    return static_cast<double>(lastGranule) / rate;
}

}  // namespace

// Empty data or data under four bytes matches neither tag and ends in the throw.
AudioInfo InspectAudio(std::span<const std::uint8_t> data) {
    if (StartsWith(data, "RIFF")) {
        return {AudioEncoding::Wav, WavLength(data)};
    }
    if (StartsWith(data, "OggS")) {
        return {AudioEncoding::OggVorbis, OggVorbisLength(data)};
    }
    throw SoundError("audio data is neither WAV nor Ogg Vorbis");
}

}  // namespace engine
