/*
 * Writes cue sheets in memory with WriteCueSheet and reads them back with CueSheet. Valid sheets
 * must return their names, loop flags and audio unchanged; damaged ones must be refused with a
 * SoundError that names the sheet and the reason. The damage is done at fixed byte offsets, so
 * these tests also pin the file layout.
 */
#include "engine/sound/cue_sheet.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/sound/cue_sheet_writer.h"
#include "engine/sound/sound_error.h"
#include "sound_fixtures.h"

using engine::CueSheet;
using engine::CueSource;
using engine::SoundError;
using engine::WriteCueSheet;
using namespace sound_fixtures;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Takes any action, so the writer and the CueSheet constructor can both be checked. "(no error)"
// contains none of the expected reasons, so a missing refusal fails the caller's check.
std::string FailureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const SoundError& e) {
        return e.what();
    }
    return "(no error)";
}

}  // namespace

TEST(CueSheet, WrittenCuesReadBackWithTheirDataLoopAndLength) {
    const std::vector<CueSource> sources = {
        {"zvl_se_common_tap_001", WavOfSeconds(0.2), false},
        {"zvl_bgm_menu", ToneOgg(), true},
        {"zvl_se_menu_004", WavOfSeconds(1.5), false},
    };
    Bytes file = WriteCueSheet(sources);
    CueSheet sheet("Sounds/zvl_bgm_menu", file);
    std::fill(file.begin(), file.end(), 0);  // the sheet reads its own copy

    EXPECT_EQ(sheet.Name(), "Sounds/zvl_bgm_menu");
    ASSERT_EQ(sheet.Cues().size(), sources.size());
    // A CueSource holds no length, so these values must be worked out from the audio itself.
    const double lengths[] = {0.2, kToneOggSeconds, 1.5};
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const engine::Cue& cue = sheet.Cues()[i];
        EXPECT_EQ(cue.name, sources[i].name);
        EXPECT_EQ(cue.loop, sources[i].loop);
        EXPECT_EQ(Bytes(cue.data.begin(), cue.data.end()), sources[i].data);
        EXPECT_DOUBLE_EQ(cue.audio.lengthSeconds, lengths[i]);
    }
    EXPECT_TRUE(sheet.HasCue("zvl_bgm_menu"));
    EXPECT_FALSE(sheet.HasCue("ZVL_BGM_MENU")) << "names are case-sensitive";
    EXPECT_FALSE(sheet.HasCue("zvl_bgm"));
    // FindCue points into the sheet's own list, so the addresses match and not just the contents.
    EXPECT_EQ(sheet.FindCue("zvl_se_menu_004"), &sheet.Cues()[2]);
}

TEST(CueSheet, AnEmptySheetIsValid) {
    // A count of zero is allowed in both directions: the writer takes no cues, and the reader
    // accepts the result.
    CueSheet sheet("empty", WriteCueSheet({}));
    EXPECT_TRUE(sheet.Cues().empty());
    EXPECT_FALSE(sheet.HasCue("anything"));
}

TEST(CueSheet, TheWriterRefusesWhatTheReaderWould) {
    const Bytes wav = WavOfSeconds(0.1);
    struct Case {
        std::vector<CueSource> cues;
        std::string reason;
    };
    // The file keeps the length of a name in one byte, so 255 is the longest and 0 means no name.
    // Cues without a usable name are reported by their index from 0; the others by name.
    const Case cases[] = {
        {{{"", wav}}, "cue 0 needs a name of 1 to 255 bytes"},
        {{{"a", wav}, {std::string(256, 'x'), wav}}, "cue 1 needs a name of 1 to 255 bytes"},
        {{{"a", wav}, {"b", wav}, {"a", wav}}, "cue 'a' appears twice"},
        {{{"text", {'h', 'i'}}}, "cue 'text': audio data is neither WAV nor Ogg Vorbis"},
    };
    for (const Case& c : cases) {
        EXPECT_THAT(FailureOf([&] { WriteCueSheet(c.cues); }), testing::HasSubstr(c.reason));
    }
    // The longest name that still fits passes.
    EXPECT_NO_THROW(WriteCueSheet(std::vector<CueSource>{{std::string(255, 'x'), wav}}));
}

TEST(CueSheet, MalformedFilesAreRefusedWithTheSheetNameAndReason) {
    const Bytes wav = WavOfSeconds(0.1);
    // The one-letter name fixes the offsets used below: with "a" at byte 9, the audio starts at
    // byte 15. A longer name would shift all that follows it.
    const Bytes good = WriteCueSheet(std::vector<CueSource>{{"a", wav}});
    auto withByte = [&](std::size_t at, std::uint8_t value) {
        Bytes b = good;
        b[at] = value;
        return b;
    };
    // Layout: magic 0-3, version 4-5, count 6-7, name length 8, name 9, flags 10, size 11-14.
    Bytes twice = good;
    // The low byte of the count comes first, so this makes it 2. The cue's record, from byte 8 to
    // the end, is then appended again, giving a well-formed file whose only fault is the repeated
    // name.
    twice[6] = 2;
    twice.insert(twice.end(), good.begin() + 8, good.end());
    Bytes tail = good;
    tail.push_back(0);
    struct Case {
        Bytes file;
        std::string reason;
    };
    // Each case breaks one thing in a good file. Setting the count to 2 without adding a record
    // makes the reader run out of data, whereas the extra byte in `tail` leaves data over once the
    // last cue is read.
    const Case cases[] = {
        {withByte(0, 'X'), "not a cue-sheet file"},
        {withByte(4, 2), "version 2 is not 1"},
        {withByte(8, 0), "cue 0 has no name"},
        {twice, "cue 'a' appears twice"},
        {withByte(10, 0x02), "cue 'a' has unknown flags"},
        {withByte(15, 'X'), "cue 'a': audio data is neither WAV nor Ogg Vorbis"},
        {tail, "1 bytes after the last cue"},
        {withByte(6, 2), "truncated"},
    };
    for (const Case& c : cases) {
        std::string failure = FailureOf([&] { CueSheet("Sounds/x", c.file); });
        EXPECT_THAT(failure, testing::StartsWith("cue sheet 'Sounds/x': "));
        EXPECT_THAT(failure, testing::HasSubstr(c.reason));
    }
}

TEST(CueSheet, EveryTruncationIsRefused) {
    // The Ogg cue is last on purpose of the check: a bare Ogg stream cut on a page boundary would
    // still be valid, but here the stored size shows that bytes are missing.
    const Bytes good =
        WriteCueSheet(std::vector<CueSource>{{"a", WavOfSeconds(0.01)}, {"b", ToneOgg(), true}});
    for (std::size_t size = 0; size < good.size(); ++size) {
        Bytes cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size));
        EXPECT_THROW(CueSheet("cut", cut), SoundError) << size;
    }
}
