/*
 * Covers the way from name=file arguments to a finished cue sheet. ParseCueFileArgument is tested
 * on text alone; BuildCueSheet runs on files that the fixture writes to a temporary directory, and
 * its result is read back through CueSheet. Refusals are compared by message, because the message
 * has to tell which file or cue is wrong.
 */
#include "engine/sound/cue_sheet_builder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/sound/cue_sheet.h"
#include "engine/sound/sound_error.h"
#include "sound_fixtures.h"

using engine::BuildCueSheet;
using engine::CueSheet;
using engine::ParseCueFileArgument;
using engine::SoundError;
using namespace sound_fixtures;
using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

namespace {

// Gives each test a directory of its own. It is removed in the destructor, so a failed assertion
// leaves nothing behind either.
class CueSheetBuilder : public testing::Test {
protected:
    CueSheetBuilder() {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        // The test name and process id keep tests running at the same time out of each other's
        // files.
        dir = fs::temp_directory_path() /
              ("zavel-cuesheet-" + std::string(test->name()) + "-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    ~CueSheetBuilder() override { fs::remove_all(dir); }

    std::string Write(const std::string& name, const Bytes& bytes) {
        fs::path path = dir / name;
        // Binary mode keeps the bytes as they are. The stream is a temporary that closes at the
        // end of this statement, so the file is complete before its path is returned.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }

    // Returns the message of the refusal. If nothing is thrown, the placeholder text makes the
    // comparison fail instead of passing unnoticed.
    std::string FailureOf(const std::vector<std::string>& arguments) {
        try {
            BuildCueSheet(arguments);
        } catch (const SoundError& e) {
            return e.what();
        }
        return "(no error)";
    }

    fs::path dir;
};

}  // namespace

TEST(CueFileArgument, SplitsNameFileAndLoop) {
    struct Case {
        std::string argument;
        std::string name;
        std::string file;
        bool loop;
    };
    // Only one ":loop" is taken, and only from the end: "x:loop:loop" leaves the file "x:loop".
    // Other colons belong to the path, as in "c:/x.wav".
    const Case cases[] = {
        {"tap=se/tap.wav", "tap", "se/tap.wav", false},
        {"bgm=music/menu.ogg:loop", "bgm", "music/menu.ogg", true},
        {"a=dir/b=c.wav", "a", "dir/b=c.wav", false},  // only the first "=" splits
        {"a=x:loop:loop", "a", "x:loop", true},
        {"a=c:/x.wav", "a", "c:/x.wav", false},
    };
    for (const Case& c : cases) {
        auto parsed = ParseCueFileArgument(c.argument);
        EXPECT_EQ(parsed.name, c.name) << c.argument;
        EXPECT_EQ(parsed.file, c.file) << c.argument;
        EXPECT_EQ(parsed.loop, c.loop) << c.argument;
    }
}

TEST(CueFileArgument, RefusesArgumentsWithoutNameOrFile) {
    // "tap=:loop" is refused because nothing is left for the file once the suffix is gone.
    for (std::string bad : {"tap.wav", "=tap.wav", "tap=", "tap=:loop", ""}) {
        EXPECT_THROW(ParseCueFileArgument(bad), SoundError) << bad;
    }
}

TEST_F(CueSheetBuilder, BuildsASheetThatReadsBackInArgumentOrder) {
    const Bytes tap = WavOfSeconds(0.3);
    const Bytes menu = ToneOgg();
    // The looping cue comes first in the arguments and must come first in the sheet, although
    // "tap.wav" is a plain sound with no suffix.
    Bytes file = BuildCueSheet(std::vector<std::string>{
        "zvl_bgm_menu=" + Write("menu.ogg", menu) + ":loop",
        "zvl_se_common_tap_001=" + Write("tap.wav", tap),
    });
    CueSheet sheet("Sounds/zvl_bgm_menu", file);
    ASSERT_EQ(sheet.Cues().size(), 2u);
    EXPECT_EQ(sheet.Cues()[0].name, "zvl_bgm_menu");
    EXPECT_TRUE(sheet.Cues()[0].loop);
    // The audio is stored byte for byte, not converted.
    EXPECT_EQ(Bytes(sheet.Cues()[0].data.begin(), sheet.Cues()[0].data.end()), menu);
    EXPECT_EQ(sheet.Cues()[1].name, "zvl_se_common_tap_001");
    EXPECT_FALSE(sheet.Cues()[1].loop);
    EXPECT_DOUBLE_EQ(sheet.Cues()[1].audio.lengthSeconds, 0.3);
}

TEST_F(CueSheetBuilder, NamesTheFileOrCueAtFault) {
    const std::string wav = Write("tap.wav", WavOfSeconds(0.1));
    const std::string text = Write("notes.txt", {'h', 'i'});
    const std::string missing = (dir / "missing.wav").string();
    EXPECT_EQ(FailureOf({"a=" + missing}), "cannot read " + missing);
    // Here the good file comes first, so the message has to name the second one.
    EXPECT_EQ(FailureOf({"a=" + wav, "b=" + text}),
              text + ": audio data is neither WAV nor Ogg Vorbis");
    // The same file may not appear twice under one name; the clash is about the name, so the
    // message names the cue and not the file.
    EXPECT_EQ(FailureOf({"a=" + wav, "a=" + wav}), "cue 'a' appears twice");
    EXPECT_THAT(FailureOf({"a=" + wav, "oops"}), testing::HasSubstr("'oops' is not name=file"));
}
