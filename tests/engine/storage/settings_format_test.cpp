/*
 * Checks the text form of a settings store in both directions: entries are encoded and compared
 * with hand-written text, and hand-written text is decoded. Sealed supplies the header and a
 * matching checksum, so a test can state just the entry lines it cares about. The last test goes
 * the other way and replaces the checksum line under sound entries.
 */
#include "engine/storage/settings_format.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace engine {
namespace {

// A file with `body` between the header and a checksum that matches, so that
// only the entries themselves can be at fault.
std::string Sealed(const std::string& body) {
    // The checksum covers the header line and the body with their line ends, but not the checksum
    // line itself.
    std::string text = "zavel-settings 1\n" + body;
    auto crc = crc32_z(0, reinterpret_cast<const Bytef*>(text.data()), text.size());
    char line[32];
    // Zero-padded to eight digits, so a checksum of 0x1a2b is written as "crc32 00001a2b".
    std::snprintf(line, sizeof line, "crc32 %08lx\n", static_cast<unsigned long>(crc));
    return text + line;
}

TEST(SettingsFormatTest, EmptyStoreIsHeaderAndChecksum) {
    std::string text = EncodeSettings({});
    EXPECT_EQ(text, Sealed(""));
    SettingsDecodeResult decoded = DecodeSettings(text);
    ASSERT_TRUE(decoded.entries);
    EXPECT_TRUE(decoded.entries->empty());
    EXPECT_EQ(decoded.problem, "");
}

TEST(SettingsFormatTest, EntriesAreOneLineEachWithTypeTagAndEscapes) {
    // Given as k, n, f but expected as f, k, n: the output is ordered by key, not by insertion.
    // The tab inside the first key must come out as a backslash and a "t", or it would end the key
    // field early. The float is expected as "0.1", not as the digits of its value widened to
    // double.
    StoredEntries entries = {
        {"k\t1", std::string("a\\b\nc\rd")}, {"n", std::int32_t{-12}}, {"f", 0.1f}};
    EXPECT_EQ(EncodeSettings(entries), Sealed("f\tf\t0.1\n"
                                              "s\tk\\t1\ta\\\\b\\nc\\rd\n"
                                              "i\tn\t-12\n"));
}

TEST(SettingsFormatTest, SealedHandWrittenEntriesDecode) {
    SettingsDecodeResult decoded =
        DecodeSettings(Sealed("s\tname\tvalue\n"
                              "s\t\t\n"
                              "i\tcount\t2147483647\n"
                              "f\tratio\t-inf\n"
                              "s\tja\tデバイス\n"));
    // Must be an ASSERT, as the next line dereferences the optional.
    ASSERT_TRUE(decoded.entries) << decoded.problem;
    const StoredEntries& entries = *decoded.entries;
    EXPECT_EQ(std::get<std::string>(entries.at("name")), "value");
    // From the line "s\t\t", where both key and value are empty; an empty key is a key like any
    // other.
    EXPECT_EQ(std::get<std::string>(entries.at("")), "");
    EXPECT_EQ(std::get<std::int32_t>(entries.at("count")), 2147483647);
    EXPECT_EQ(std::get<float>(entries.at("ratio")), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(std::get<std::string>(entries.at("ja")), "デバイス");
}

struct BadBody {
    std::string name;
    std::string body;
};

// Well sealed, yet not something the encoder writes.
const std::vector<BadBody> kBadBodies = {
    {"unknown type tag", "x\tk\tv\n"},
    {"long type tag", "ss\tk\tv\n"},
    {"empty type tag", "\tk\tv\n"},
    {"no value field", "s\tk\n"},
    {"no fields at all", "just text\n"},
    {"empty line", "\n"},
    {"extra field", "s\tk\tv\tw\n"},
    {"unknown escape", "s\tk\t\\q\n"},
    {"escape at the end", "s\tk\tv\\\n"},
    {"escape at the end of a key", "s\tk\\\tv\n"},
    {"int too large", "i\tk\t2147483648\n"},
    {"int too small", "i\tk\t-2147483649\n"},
    {"int with a plus", "i\tk\t+1\n"},
    {"int with trailing text", "i\tk\t12ab\n"},
    {"int empty", "i\tk\t\n"},
    {"int with a space", "i\tk\t 1\n"},
    {"float text", "f\tk\tone\n"},
    {"float empty", "f\tk\t\n"},
    {"float with trailing text", "f\tk\t1.5x\n"},
    {"key twice", "s\tk\ta\ni\tk\t1\n"},
};

// A rejected text yields no entries at all, not the ones that could be read, and always a problem
// text. In "key twice" both lines are valid alone and differ in type, so the repeated key is the
// fault.
TEST(SettingsFormatTest, MalformedEntriesAreRejected) {
    for (const BadBody& bad : kBadBodies) {
        SCOPED_TRACE(bad.name);
        SettingsDecodeResult decoded = DecodeSettings(Sealed(bad.body));
        EXPECT_FALSE(decoded.entries);
        EXPECT_NE(decoded.problem, "");
    }
}

TEST(SettingsFormatTest, ChecksumDigitsMustBeEightHex) {
    std::string sealed = Sealed("s\tk\tv\n");
    // Keeps the line end of the last entry, so each line appended below starts on a line of its
    // own.
    std::string withoutChecksum = sealed.substr(0, sealed.rfind("crc32"));
    // "-1234567" and "0x123456" are both eight characters long and a lenient number parser would
    // take them, so length alone does not decide.
    for (std::string line : {"crc32 \n", "crc32 1234567\n", "crc32 123456789\n", "crc32 -1234567\n",
                             "crc32 0x123456\n", "crc32 zzzzzzzz\n", "crc 12345678\n"}) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(DecodeSettings(withoutChecksum + line).entries);
    }
}

}  // namespace
}  // namespace engine
