/*
 * Checks the reader of the movie container: the header, the cue points and the stored frames.
 * Layout describes a file and Write turns it into bytes, so a test can bend one field and leave
 * the rest valid. FailureOf turns the outcome of the constructor into a string, which lets good
 * and bad files be checked in the same way.
 */
#include "engine/movie/movie_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/movie_fixture.h"

using engine::MovieFile;
using engine::MovieFormatError;
using namespace movie_fixture;

namespace {

auto Shared(Bytes bytes) {
    return std::make_shared<const Bytes>(std::move(bytes));
}

// Catches only MovieFormatError, so any other exception type escapes and fails the test. A file
// that is accepted gives a text that no expected reason matches.
std::string FailureOf(Bytes bytes) {
    try {
        MovieFile movie(Shared(std::move(bytes)));
    } catch (const MovieFormatError& e) {
        return e.what();
    }
    return "(no error)";
}

}  // namespace

TEST(MovieFile, ReadsTheHeaderSortedCuePointsAndFrames) {
    Layout layout;
    layout.width = 640;
    layout.height = 360;
    layout.frameRate = 29970;
    // The explicit length of 3 keeps the two NULs in the name; built from the bare literal, the
    // string would end at the first one. The file order b, a, c, empty is deliberately not the
    // order by time.
    layout.cuePoints = {{"b", 20}, {std::string("a\0\0", 3), 10}, {"c", 20}, {"", 0}};
    layout.frames = {Png(640, 360, FrameColour(0)), Png(640, 360, FrameColour(1))};
    MovieFile movie(Shared(Write(layout)));

    EXPECT_EQ(movie.Width(), 640);
    EXPECT_EQ(movie.Height(), 360);
    EXPECT_EQ(movie.FrameCount(), 2);
    EXPECT_EQ(movie.FrameRate(), 29970u);
    std::vector<std::pair<std::string, std::uint32_t>> cues;
    for (const auto& c : movie.CuePoints()) {
        cues.emplace_back(c.name, c.timeMilliseconds);
    }
    EXPECT_EQ(cues, (decltype(cues){{"", 0}, {"a", 10}, {"b", 20}, {"c", 20}}))
        << "by time, ties in file order, trailing NULs gone";
    for (int k = 0; k < 2; ++k) {
        // Frames come back as the stored PNG bytes, still encoded.
        EXPECT_EQ(Bytes(movie.Frame(k).begin(), movie.Frame(k).end()), layout.frames[k]);
    }
}

TEST(MovieFile, RefusesMalformedHeadersWithTheReason) {
    const Bytes frame = Png(4, 2, FrameColour(0));
    // Starts from a valid file of three frames and applies a single edit, so each refusal can be
    // traced to that one change.
    auto layout = [&](auto&& edit) {
        Layout l;
        l.frames = {frame, frame, frame};
        edit(l);
        return Write(l);
    };
    Bytes badMagic = layout([](Layout&) {});
    badMagic[0] = 'X';
    Bytes tail = layout([](Layout&) {});
    tail.push_back(0);
    struct Case {
        Bytes file;
        std::string reason;
    };
    // Setting frameCount makes the header claim more frames than were written. A claim of 4 over
    // three frames runs out of data, while the huge count is refused with a message of its own.
    const Case cases[] = {
        {{}, "truncated at byte 0"},
        {badMagic, "not a movie file"},
        {layout([](Layout& l) { l.version = 2; }), "version 2 is not 1"},
        {layout([](Layout& l) { l.width = 0; }), "frame size 0x2 is out of range"},
        {layout([](Layout& l) { l.height = 16385; }), "frame size 4x16385 is out of range"},
        {layout([](Layout& l) { l.frameRate = 0; }), "frame rate 0/1000 is out of range"},
        {layout([](Layout& l) { l.frameRate = 1'000'001; }), "out of range"},
        {layout([](Layout& l) { l.frames.clear(); }), "no frames"},
        {layout([](Layout& l) {
             l.cuePoints = {{"end", 301}};
         }),
         "cue point 'end' lies after the end"},
        {layout([](Layout& l) { l.frameCount = 0x40000000; }), "frames cannot fit"},
        {layout([](Layout& l) { l.frameCount = 4; }), "truncated"},
        {tail, "1 bytes after the last frame"},
    };
    for (const Case& c : cases) {
        EXPECT_THAT(FailureOf(c.file), testing::HasSubstr(c.reason));
    }
    // Three frames at 10 a second last 300 ms. The limit is inclusive: 300 is accepted and 301 is
    // refused.
    EXPECT_EQ(FailureOf(layout([](Layout& l) {
                  l.cuePoints = {{"end", 300}};
              })),
              "(no error)")
        << "a cue point may lie at the very end";
    // A null pointer is reported as a format error like any bad file. The lambda is needed because
    // the matcher has to call the code itself to catch the exception.
    EXPECT_THAT([] { MovieFile movie(nullptr); },
                testing::ThrowsMessage<MovieFormatError>(testing::HasSubstr("none given")));
}

TEST(MovieFile, EveryTruncationIsRefused) {
    // The cue point makes some of the cuts fall inside the cue data as well as in the header and
    // the frames.
    const Bytes whole = Movie(2, 10000, {{"cue", 50}});
    // Tries every proper prefix, from the empty file to one byte short. An accepted prefix would
    // give '(no error)', which does not start with 'movie data', and the size printed on failure
    // tells which cut got through.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        EXPECT_THAT(FailureOf(Bytes(whole.begin(), whole.begin() + static_cast<long>(size))),
                    testing::StartsWith("movie data"))
            << size;
    }
}
