/*
 * Unpacks gzip data through GunzipStream in pieces of several sizes and compares both content and
 * refusals with the whole-buffer Gunzip. Unpack runs the required sequence, Feed for the pieces
 * and then Finish, while a sink gathers the output and notes the largest run. RefusalOf wraps it
 * and turns a CompressionError into its message, so the refusal test can match on text.
 */
#include "engine/crypto/gunzip_stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/crypto/gzip.h"

namespace engine {
namespace {

// One gibibyte, far above the largest content unpacked here, 16 MiB, so the limit plays no part
// unless a case sets its own.
constexpr std::size_t kStreamNoCap = std::size_t{1} << 30;
constexpr std::size_t kAllAtOnce = 0;

// Half varying, half repeated bytes: packs to about a half, so that both the packed and the
// unpacked form span many pieces of the stream's window.
Bytes StreamContent(std::size_t size) {
    Bytes bytes(size);
    std::uint32_t x = 12345;
    for (std::size_t i = 0; i < size; ++i) {
        x = x * 1103515245 + 12345;
        // Runs of 128 bytes alternate: bytes 0 to 127 vary, 128 to 255 are all 1, 256 to 383 vary,
        // 384 to 511 are all 3. The varying ones use the top byte of x, because the low bits of
        // such a generator repeat after short cycles.
        bytes[i] = (i / 128) % 2 == 0 ? static_cast<std::uint8_t>(x >> 24)
                                      : static_cast<std::uint8_t>(i / 128);
    }
    return bytes;
}

struct Unpacked {
    Bytes plain;
    std::size_t largestRun = 0;
};

// Feeds `stream` in pieces of `piece` bytes (all at once for kAllAtOnce), then ends it.
Unpacked Unpack(const Bytes& stream, std::size_t piece, std::size_t cap = kStreamNoCap) {
    Unpacked out;
    GunzipStream unpacker(cap);
    const GunzipStream::Sink sink = [&](ByteView run) {
        // The run is only a view, so its bytes are copied out before the sink returns.
        out.plain.insert(out.plain.end(), run.begin(), run.end());
        out.largestRun = std::max(out.largestRun, run.size());
    };
    // The step must not be zero, or the loop would stay in place. With an empty stream Feed is
    // never called and Finish alone has to refuse.
    const std::size_t step = piece == kAllAtOnce ? std::max<std::size_t>(stream.size(), 1) : piece;
    for (std::size_t at = 0; at < stream.size(); at += step) {
        unpacker.Feed(ByteView(stream).subspan(at, std::min(step, stream.size() - at)), sink);
    }
    unpacker.Finish();
    // The unpacker's own count must agree with what the sink received, which would expose a run
    // lost or delivered twice.
    EXPECT_EQ(unpacker.OutputBytes(), out.plain.size());
    return out;
}

std::string RefusalOf(const Bytes& stream, std::size_t piece, std::size_t cap = kStreamNoCap) {
    try {
        Unpack(stream, piece, cap);
    } catch (const CompressionError& error) {
        return error.what();
    }
    // No expected refusal contains this word, so input that unpacks without complaint fails the
    // comparison in the test below.
    return "accepted";
}

// Whatever the pieces' sizes, the content comes out whole through runs no larger than the
// window, across members, and equal to what the whole-buffer form gives.
TEST(GunzipStream, AnyPiecesGiveTheWholeContentInBoundedRuns) {
    const Bytes large = StreamContent(1000000);
    // Gzip allows members to follow one another in a single stream, and their contents join
    // without a separator.
    Bytes members = Gzip(large);
    const Bytes second = Gzip(BytesFromString("and a second member"));
    members.insert(members.end(), second.begin(), second.end());
    Bytes both = large;
    both.insert(both.end(), {'a', 'n', 'd', ' ', 'a', ' ', 's', 'e', 'c', 'o', 'n', 'd', ' ', 'm',
                             'e', 'm', 'b', 'e', 'r'});
    const struct {
        const char* name;
        Bytes stream;
        Bytes plain;
    } cases[] = {
        {"one large member", Gzip(large), large},
        {"two members", members, both},
        {"an empty member", Gzip(Bytes{}), Bytes{}},
        {"zeros that pack small", Gzip(Bytes(1u << 20, 0)), Bytes(1u << 20, 0)},
    };
    for (const auto& c : cases) {
        for (const std::size_t piece :
             {std::size_t{1}, std::size_t{4093}, std::size_t{65536}, kAllAtOnce}) {
            if (piece == 1 && c.stream.size() > 100000) {
                continue;  // a byte at a time is tried on the small ones
            }
            SCOPED_TRACE(std::string(c.name) + ", pieces of " + std::to_string(piece));
            const Unpacked out = Unpack(c.stream, piece);
            EXPECT_EQ(out.plain, c.plain);
            EXPECT_EQ(out.plain, Gunzip(c.stream, kStreamNoCap));
            // Equal content alone would also pass if the stream held everything back and delivered
            // it at once; this bound rules that out.
            EXPECT_LE(out.largestRun, GunzipStream::WindowBytes);
        }
    }
}

// What the whole-buffer form refuses, the stream refuses, however it is cut into pieces.
TEST(GunzipStream, RefusesWhatGunzipRefuses) {
    const Bytes good = Gzip(StreamContent(100000));
    Bytes damaged = good;
    damaged[good.size() / 2] ^= 0x5a;
    Bytes badCrc = good;
    // A gzip member ends with a 4-byte checksum and a 4-byte length, so the eighth byte from the
    // end is the first of the checksum.
    badCrc[good.size() - 8] ^= 0x01;
    Bytes trailing = good;
    trailing.insert(trailing.end(), {0x00, 0x00, 0x00, 0x00});
    // Each refusal is a fragment to look for in the stream's message. The cap of 99999 is one byte
    // less than the content, while the zeros unpack to sixteen times their cap.
    const struct {
        const char* name;
        Bytes stream;
        std::size_t cap;
        const char* refusal;
    } cases[] = {
        {"nothing", Bytes{}, kStreamNoCap, "empty input"},
        {"cut in the header", Bytes(good.begin(), good.begin() + 5), kStreamNoCap, "truncated"},
        {"cut mid-way", Bytes(good.begin(), good.begin() + good.size() / 2), kStreamNoCap,
         "truncated"},
        {"cut before the length", Bytes(good.begin(), good.end() - 1), kStreamNoCap, "truncated"},
        {"damaged deflate data", damaged, kStreamNoCap, "gunzip:"},
        {"a wrong checksum", badCrc, kStreamNoCap, "corrupt"},
        {"bytes after the member", trailing, kStreamNoCap, "corrupt"},
        {"not gzip", BytesFromString("plain text, not compressed"), kStreamNoCap, "corrupt"},
        {"past the cap", good, 99999, "exceeds the limit of 99999 bytes"},
        {"a bomb", Gzip(Bytes(16u << 20, 0)), 1u << 20, "exceeds the limit"},
    };
    for (const auto& c : cases) {
        for (const std::size_t piece : {std::size_t{1}, std::size_t{4093}, kAllAtOnce}) {
            // Single-byte feeding is slow, so it is left to the smaller streams; larger ones still
            // get the other two piece sizes.
            if (piece == 1 && c.stream.size() > 20000) {
                continue;
            }
            SCOPED_TRACE(std::string(c.name) + ", pieces of " + std::to_string(piece));
            // The whole-buffer form is checked only for the exception type, the stream for its
            // wording as well.
            EXPECT_THROW(Gunzip(c.stream, c.cap), CompressionError);
            const std::string refusal = RefusalOf(c.stream, piece, c.cap);
            EXPECT_NE(refusal.find(c.refusal), std::string::npos) << refusal;
        }
    }
}

}  // namespace
}  // namespace engine
