#include "engine/crypto/gzip.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <thread>
#include <utility>

namespace engine {
namespace {

constexpr std::size_t kNoCap = 1 << 26;

Bytes Pattern(std::size_t size) {
    Bytes bytes(size);
    std::uint32_t x = 12345;
    for (auto& b : bytes) {
        x = x * 1103515245 + 12345;
        b = static_cast<std::uint8_t>(x >> 24);
    }
    return bytes;
}

TEST(Gzip, WritesAGzipMember) {
    const Bytes stream = Gzip(BytesFromString("hello"));
    ASSERT_GE(stream.size(), 18u);
    EXPECT_EQ(stream[0], 0x1f);
    EXPECT_EQ(stream[1], 0x8b);
    EXPECT_EQ(stream[2], 8);  // deflate
}

// Sizes around the 1,024-byte inflate chunk, at either effort: nothing lost, nothing added.
TEST(Gzip, RoundTripsAroundTheChunkSize) {
    for (GzipEffort effort : {GzipEffort::Default, GzipEffort::Fastest, GzipEffort::Stored}) {
        for (std::size_t size : {0, 1, 1023, 1024, 1025, 2048, 3072, 100'000}) {
            const Bytes plain = Pattern(size);
            EXPECT_EQ(Gunzip(Gzip(plain, effort), kNoCap), plain) << size;
        }
    }
}

// The compressor is kept between calls: what came before, a large input included, must not
// change the next stream, on this thread or another.
TEST(Gzip, TheSameInputGivesTheSameStreamWhateverCameBefore) {
    const Bytes small = Pattern(700);
    const Bytes first = Gzip(small);
    for (std::size_t size : {0, 3'000'000, 1}) {
        EXPECT_EQ(Gunzip(Gzip(Pattern(size)), kNoCap).size(), size);
        EXPECT_EQ(Gzip(small), first) << "after " << size;
    }
    Bytes elsewhere;
    std::thread([&] { elsewhere = Gzip(small); }).join();
    EXPECT_EQ(elsewhere, first);
}

// Appended after what a buffer holds, at any effort: the same member as a stream of its
// own, and a buffer that has the room keeps its storage.
TEST(Gzip, AppendsTheSameMemberAfterWhatTheBufferHolds) {
    for (GzipEffort effort : {GzipEffort::Default, GzipEffort::Fastest, GzipEffort::Stored}) {
        Bytes out;
        for (std::size_t size : {5000, 10, 0, 70'000, 1}) {
            const Bytes plain = Pattern(size);
            out.assign({1, 2, 3});
            AppendGzip(out, plain, effort);
            Bytes expected = {1, 2, 3};
            const Bytes alone = Gzip(plain, effort);
            expected.insert(expected.end(), alone.begin(), alone.end());
            EXPECT_EQ(out, expected) << size;
        }
        const std::uint8_t* storage = out.data();
        out.clear();
        AppendGzip(out, Pattern(3000), effort);
        EXPECT_EQ(out.data(), storage);
    }
}

// Into a buffer used again: each stream's content exactly, whatever size came before, and a
// buffer that has the room keeps its storage.
TEST(Gunzip, IntoABufferGivesEachStreamsContentAndKeepsItsRoom) {
    Bytes out;
    for (std::size_t size : {5000, 10, 0, 3000, 70'000, 1}) {
        const Bytes plain = Pattern(size);
        GunzipInto(Gzip(plain), kNoCap, out);
        EXPECT_EQ(out, plain) << size;
    }
    GunzipInto(Gzip(Pattern(4000)), kNoCap, out);
    const std::uint8_t* storage = out.data();
    GunzipInto(Gzip(Pattern(3000)), kNoCap, out);
    EXPECT_EQ(out.data(), storage);
    EXPECT_THROW(GunzipInto(Gzip(Pattern(3000)), 100, out), CompressionError);
}

TEST(Gunzip, DecodesAStreamFromAnotherProducer) {
    // gzip -9 of a file named fox.txt: the header carries a name and a time.
    const Bytes stream = {0x1f, 0x8b, 0x08, 0x08, 0x25, 0x7d, 0x93, 0x65, 0x02, 0x03, 0x66, 0x6f,
                          0x78, 0x2e, 0x74, 0x78, 0x74, 0x00, 0x0b, 0xc9, 0x48, 0x55, 0x28, 0x2c,
                          0xcd, 0x4c, 0xce, 0x56, 0x48, 0x2a, 0xca, 0x2f, 0xcf, 0x53, 0x48, 0xcb,
                          0xaf, 0x50, 0xc8, 0x2a, 0xcd, 0x2d, 0x28, 0x56, 0xc8, 0x2f, 0x4b, 0x2d,
                          0x52, 0x28, 0x01, 0x4a, 0xe7, 0x24, 0x56, 0x55, 0x2a, 0xa4, 0xe4, 0xa7,
                          0xeb, 0x71, 0x01, 0x00, 0x6a, 0xcc, 0x50, 0xeb, 0x2d, 0x00, 0x00, 0x00};
    EXPECT_EQ(Gunzip(stream, kNoCap),
              BytesFromString("The quick brown fox jumps over the lazy dog.\n"));
}

TEST(Gunzip, JoinsConcatenatedMembers) {
    Bytes stream = Gzip(BytesFromString("first "));
    const Bytes second = Gzip(BytesFromString("second"));
    stream.insert(stream.end(), second.begin(), second.end());
    EXPECT_EQ(Gunzip(stream, kNoCap), BytesFromString("first second"));
}

// The output is sized first from the last member's length field, which is only a hint: members
// of other sizes before it, in either order, still come out whole, as bytes or as text.
TEST(Gunzip, OutgrowsTheLastMembersLengthField) {
    const Bytes large = Pattern(5000);
    const Bytes small = BytesFromString("end");
    for (const auto& [first, last] : {std::pair{large, small}, std::pair{small, large}}) {
        Bytes stream = Gzip(first);
        const Bytes second = Gzip(last);
        stream.insert(stream.end(), second.begin(), second.end());
        Bytes plain = first;
        plain.insert(plain.end(), last.begin(), last.end());
        EXPECT_EQ(Gunzip(stream, kNoCap), plain) << first.size();
        EXPECT_EQ(GunzipText(stream, kNoCap), StringFromBytes(plain)) << first.size();
    }
}

// Each thread keeps one decompressor; a stream it refused must not leak into the next.
TEST(Gunzip, AfterARefusedStreamTheNextOneIsWhole) {
    const Bytes plain = Pattern(3000);
    const Bytes good = Gzip(plain);
    const Bytes cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
    EXPECT_THROW(Gunzip(cut, kNoCap), CompressionError);
    EXPECT_EQ(Gunzip(good, kNoCap), plain);
    EXPECT_THROW(GunzipText(good, plain.size() - 1), CompressionError);
    EXPECT_EQ(GunzipText(good, plain.size()), StringFromBytes(plain));
}

TEST(Gunzip, HonoursTheCap) {
    const Bytes plain = Pattern(5000);
    const Bytes stream = Gzip(plain);
    EXPECT_EQ(Gunzip(stream, plain.size()), plain);
    EXPECT_THROW(Gunzip(stream, plain.size() - 1), CompressionError);
    EXPECT_THROW(Gunzip(stream, 0), CompressionError);
    EXPECT_EQ(Gunzip(Gzip(Bytes{}), 0), Bytes{});
}

TEST(Gunzip, StopsABombAtTheCap) {
    // 16 MiB of zeros packs into about 16 KiB; the cap stops it after 1 MiB.
    const Bytes bomb = Gzip(Bytes(16u << 20, 0));
    EXPECT_THROW(Gunzip(bomb, 1u << 20), CompressionError);
}

TEST(Gunzip, RefusesEveryTruncation) {
    Bytes plain(3000);
    for (std::size_t i = 0; i < plain.size(); ++i) {
        plain[i] = static_cast<std::uint8_t>(i % 251 ^ i / 7);
    }
    const Bytes stream = Gzip(plain);
    for (std::size_t length = 0; length < stream.size(); ++length) {
        const Bytes cut(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_THROW(Gunzip(cut, kNoCap), CompressionError) << length;
    }
}

TEST(Gunzip, RefusesDamage) {
    const Bytes good = Gzip(Pattern(3000));
    const std::size_t kPositions[] = {
        0,                // magic
        1,                // magic
        2,                // compression method
        good.size() / 2,  // deflate data
        good.size() - 8,  // CRC-32
        good.size() - 1,  // length
    };
    for (std::size_t at : kPositions) {
        Bytes bad = good;
        bad[at] ^= 0x5a;
        EXPECT_THROW(Gunzip(bad, kNoCap), CompressionError) << at;
    }
}

TEST(Gunzip, RefusesWhatIsNotGzip) {
    Bytes zlibStream(compressBound(5));
    uLongf size = zlibStream.size();
    ASSERT_EQ(compress(zlibStream.data(), &size, reinterpret_cast<const Bytef*>("hello"), 5), Z_OK);
    zlibStream.resize(size);

    Bytes trailing = Gzip(BytesFromString("member"));
    trailing.insert(trailing.end(), {0x00, 0x00, 0x00, 0x00});

    const Bytes kInputs[] = {
        Bytes{}, BytesFromString("plain text, not compressed"),
        zlibStream,  // zlib's own wrapper
        trailing,    // bytes after the member that start no other member
    };
    for (const Bytes& input : kInputs) {
        EXPECT_THROW(Gunzip(input, kNoCap), CompressionError) << input.size();
    }
}

}  // namespace
}  // namespace engine
