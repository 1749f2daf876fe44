/*
 * Checks the encoding and length InspectAudio reads from audio bytes, and the SoundError it throws
 * for bytes it can't accept. Good data comes from the fixtures; most of the bad data is a good
 * file that was cut or patched at a known offset. The last test goes through every shorter prefix
 * of a WAV file and an Ogg stream.
 */
#include "engine/sound/audio_info.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/sound/sound_error.h"
#include "sound_fixtures.h"

using engine::AudioEncoding;
using engine::InspectAudio;
using engine::SoundError;
using namespace sound_fixtures;
using Bytes = std::vector<std::uint8_t>;

TEST(AudioInfo, WavLengthComesFromTheFormatAndDataChunks) {
    struct Case {
        WavShape shape;
        bool extraChunk;
        double seconds;
    };
    // Length is frames over rate, whatever the channels and sample size: 22050 / 44100 = 0.5. Zero
    // frames is a valid file of length 0, not an error.
    const Case cases[] = {
        {{.rate = 8000, .channels = 1, .bits = 8, .frames = 8000}, false, 1.0},
        {{.rate = 44100, .channels = 2, .bits = 16, .frames = 22050}, false, 0.5},
        {{.rate = 48000, .channels = 1, .bits = 32, .frames = 12000, .encoding = 3}, false, 0.25},
        {{.rate = 22050, .channels = 2, .bits = 16, .frames = 11025, .encoding = 0xFFFE},
         true,
         0.5},
        {{.rate = 8000, .frames = 0}, false, 0.0},
    };
    for (const Case& c : cases) {
        auto info = InspectAudio(MakeWav(c.shape, c.extraChunk));
        EXPECT_EQ(info.encoding, AudioEncoding::Wav);
        EXPECT_DOUBLE_EQ(info.lengthSeconds, c.seconds) << c.shape.rate << " Hz";
    }
}

TEST(AudioInfo, OggVorbisLengthIsTheLastGranuleOverTheRate) {
    auto info = InspectAudio(ToneOgg());
    EXPECT_EQ(info.encoding, AudioEncoding::OggVorbis);
    EXPECT_DOUBLE_EQ(info.lengthSeconds, kToneOggSeconds);
}

TEST(AudioInfo, MalformedDataIsRefusedWithTheReason) {
    Bytes wav = MakeWav({.frames = 100});
    Bytes ogg = ToneOgg();
    // `bytes` is taken by value, so the original stays good for the next case. The text overwrites
    // in place and must fit between `at` and the end.
    auto edited = [](Bytes bytes, std::size_t at, std::string_view with) {
        std::copy(with.begin(), with.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
        return bytes;
    };
    Bytes noFormat = wav;
    // The RIFF header takes 12 bytes and the fmt chunk 8 + 16 = 24, so this cuts out exactly the
    // fmt chunk and the data chunk follows the header.
    noFormat.erase(noFormat.begin() + 12, noFormat.begin() + 36);
    Bytes oggWithTail = ogg;
    oggWithTail.insert(oggWithTail.end(), {'j', 'u', 'n', 'k'});
    struct Case {
        Bytes data;
        std::string reason;
    };
    // Four bytes of the WAV are enough to recognise it but not to read it. Without its last byte,
    // the data chunk claims more than is there; the first 36 bytes stop right before that chunk.
    // In the Ogg stream, 20 bytes are less than the 27-byte fixed page header, and offset 29 is
    // where the codec name sits in the first packet. Junk after the last page is reported at the
    // offset where another page would have to start.
    const Case cases[] = {
        {{}, "neither WAV nor Ogg Vorbis"},
        {{'M', 'T', 'h', 'd', 0, 0}, "neither WAV nor Ogg Vorbis"},
        {Bytes(wav.begin(), wav.begin() + 4), "truncated"},
        {edited(wav, 8, "AVI "), "not WAVE"},
        {Bytes(wav.begin(), wav.end() - 1), "runs past the end"},
        {noFormat, "no fmt chunk"},
        {Bytes(wav.begin(), wav.begin() + 36), "no data chunk"},
        {MakeWav({.frames = 10, .encoding = 2}), "encoding 2 is not PCM or float"},
        {MakeWav({.channels = 0, .frames = 10}), "no channels"},
        {Bytes(ogg.begin(), ogg.begin() + 20), "truncated"},
        {edited(ogg, 29, "vorbiz"), "not an Ogg Vorbis stream"},
        {oggWithTail, "no page at byte " + std::to_string(ogg.size())},
    };
    for (const Case& c : cases) {
        try {
            InspectAudio(c.data);
            ADD_FAILURE() << "accepted data that should fail with: " << c.reason;
        } catch (const SoundError& e) {
            EXPECT_THAT(e.what(), testing::HasSubstr(c.reason));
        }
    }
}

TEST(AudioInfo, EveryTruncationFailsCleanlyOrIsAShorterStream) {
    // A cut Ogg stream that ends on a page boundary is a valid, shorter one; any other cut,
    // and every cut of a WAV file, is an error, and none reads past the data.
    for (const Bytes& whole : {MakeWav({.frames = 50}), ToneOgg()}) {
        for (std::size_t size = 0; size < whole.size(); ++size) {
            Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
            try {
                // Getting past this line means the cut was accepted, which only an Ogg stream may
                // be; an accepted WAV cut fails on the encoding. Exceptions other than SoundError
                // are not caught and fail the test.
                auto info = InspectAudio(cut);
                EXPECT_EQ(info.encoding, AudioEncoding::OggVorbis) << size;
                EXPECT_LE(info.lengthSeconds, kToneOggSeconds);
            } catch (const SoundError&) {
            }
        }
    }
}
