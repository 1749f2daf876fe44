/*
 * Checks gzip compression and decompression against fixed streams and against each other. The
 * parameterised cases inflate stored bytes and compare them with known plain data, so a mistake
 * shared by both directions can't cancel out there. The other tests feed the compressor's output
 * back in and expect an exception for input that isn't gzip or that inflates past the caller's
 * limit.
 */
#include "Common/Utility/CompressUtility.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/crypto/gzip.h"
#include "tests/support/hex_bytes.h"

namespace Zavel::Common::Utility {
namespace {

using TestSupport::HexBytes;

// Streams written by an independent gzip implementation.
struct StreamCase {
    const char* name;
    engine::Bytes stream;
    engine::Bytes plain;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the
// struct's raw bytes.
void PrintTo(const StreamCase& c, std::ostream* os) {
    *os << c.name;
}

class CompressUtilityStreams : public testing::TestWithParam<StreamCase> {};

TEST_P(CompressUtilityStreams, Inflate) {
    EXPECT_EQ(CompressUtility::DecompressGZip(GetParam().stream, 1 << 20), GetParam().plain);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CompressUtilityStreams,
    testing::Values(
        StreamCase{"Hello", HexBytes("1f8b0800000000000003cb48cdc9c9e7020020303a3606000000"),
                   engine::BytesFromString("hello\n")},
        StreamCase{"Empty", HexBytes("1f8b080000000000000303000000000000000000"), {}},
        StreamCase{
            "TwoKibibytesOfZeros",
            HexBytes("1f8b080000000000020363601805a360148c8251300a46c14803009ebae8f100080000"),
            engine::Bytes(2048, 0)}),
    [](const testing::TestParamInfo<StreamCase>& info) { return std::string(info.param.name); });

TEST(CompressUtility, RoundTripsOutputsOfWholeKibibytes) {
    for (std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{1023}, std::size_t{1024},
                             std::size_t{3072}}) {
        engine::Bytes plain(size);
        for (std::size_t i = 0; i < size; ++i) {
            plain[i] = static_cast<std::uint8_t>(i * 7 + i / 13);
        }
        const engine::Bytes stream = CompressUtility::CompressGZip(plain);
        // A gzip stream has at least a 10-byte header and an 8-byte trailer, hence 18 even for
        // empty input.
        ASSERT_GE(stream.size(), 18u);
        EXPECT_EQ(stream[0], 0x1f);
        EXPECT_EQ(stream[1], 0x8b);
        // The limit equals the plain size, so a limit that is just met must pass, including 0 for
        // empty input.
        EXPECT_EQ(CompressUtility::DecompressGZip(stream, size), plain) << size;
    }
}

TEST(CompressUtility, RefusesWhatIsNotGzipOrTooLarge) {
    EXPECT_THROW(CompressUtility::DecompressGZip(engine::BytesFromString("plain"), 100),
                 engine::CompressionError);
    const engine::Bytes stream = CompressUtility::CompressGZip(engine::Bytes(2048, 0));
    EXPECT_THROW(CompressUtility::DecompressGZip(stream, 2047), engine::CompressionError);
}

}  // namespace
}  // namespace Zavel::Common::Utility
