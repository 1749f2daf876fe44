#include "engine/crypto/base64.h"

#include <gtest/gtest.h>

#include "engine/crypto/crypto_error.h"

namespace engine {
namespace {

struct Base64Case {
    Bytes bytes;
    std::string text;
};

const Base64Case kCases[] = {
    // RFC 4648, section 10.
    {BytesFromString(""), ""},
    {BytesFromString("f"), "Zg=="},
    {BytesFromString("fo"), "Zm8="},
    {BytesFromString("foo"), "Zm9v"},
    {BytesFromString("foob"), "Zm9vYg=="},
    {BytesFromString("fooba"), "Zm9vYmE="},
    {BytesFromString("foobar"), "Zm9vYmFy"},
    // The two characters past the letters and digits.
    {{0xfb, 0xff}, "+/8="},
    {{0x00, 0x00, 0x00}, "AAAA"},
    {{0xff, 0xff, 0xff}, "////"},
};

TEST(Base64, EncodesAndDecodesTheRfcTable) {
    for (const auto& c : kCases) {
        EXPECT_EQ(Base64Encode(c.bytes), c.text);
        EXPECT_EQ(Base64Decode(c.text), c.bytes) << c.text;
    }
}

TEST(Base64, RoundTripsEveryByteValue) {
    Bytes all;
    for (int i = 0; i < 256; ++i) {
        all.push_back(static_cast<std::uint8_t>(i));
    }
    EXPECT_EQ(Base64Decode(Base64Encode(all)), all);
}

TEST(Base64, SkipsWhitespace) {
    EXPECT_EQ(Base64Decode("Zm9v\r\nYmFy\n"), BytesFromString("foobar"));
    EXPECT_EQ(Base64Decode(" Zg= =\t"), BytesFromString("f"));
    EXPECT_EQ(Base64Decode(" \n"), Bytes{});
}

TEST(Base64, IgnoresUnusedBitsOfTheLastDigit) {
    EXPECT_EQ(Base64Decode("Zh=="), BytesFromString("f"));
    EXPECT_EQ(Base64Decode("Zm9="), BytesFromString("fo"));
}

TEST(Base64, RefusesInvalidText) {
    const std::string_view kInvalid[] = {
        "Zg",        // padding missing
        "Zg=",       // padding short
        "Zm9vY",     // a lone digit
        "Z===",      // too much padding
        "Zg===",     // too much padding
        "====",      // padding only
        "=Zg=",      // padding first
        "Zg==Zg==",  // padding in the middle
        "Zm9vYg=a",  // data after padding
        "Zm9v=",     // padding after a full group
        "Zm9v!A==",  // outside the alphabet
        "Zm9-",      // the file-name alphabet is not Base64
        "Zm9_",
        "Zm\xc3\xa9",  // non-ASCII
        std::string_view("Zm\0v", 4),
    };
    for (std::string_view text : kInvalid) {
        EXPECT_THROW(Base64Decode(text), CryptoError) << text;
    }
}

}  // namespace
}  // namespace engine
