/*
 * Feeds text to the TryParse functions and checks that each yields either the exact value or an
 * empty optional. Rows that expect std::nullopt fix the grammar: the whole text has to be one
 * number, with white space tolerated only around it. Out-of-range integers are refused, whereas
 * doubles go to infinity or zero. The final test joins the parser to FormatShortest, so a change
 * to either side's notation has to keep the other working.
 */
#include "engine/text/parse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "engine/text/number_format.h"

namespace engine {
namespace {

constexpr auto kParsedInfinity = std::numeric_limits<double>::infinity();

TEST(Parse, Int32) {
    struct Case {
        std::string text;
        std::optional<std::int32_t> expected;
    };
    // The limits stand beside their nearest neighbours outside the range. The minimum is valid
    // although its magnitude, 2147483648, is not a valid positive value, so the sign has to take
    // part in the range check. The 23-digit row exceeds 64 bits as well, so a wider accumulator
    // alone would not catch it.
    const Case cases[] = {
        {"0", 0},
        {"42", 42},
        {"-42", -42},
        {"+42", 42},
        {"-0", 0},
        {"007", 7},
        {" 42 ", 42},
        {"\t\n42\r\n\v\f", 42},
        {"2147483647", std::numeric_limits<std::int32_t>::max()},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"+-1", std::nullopt},
        {"--1", std::nullopt},
        {"- 1", std::nullopt},
        {"1 2", std::nullopt},
        {"1.0", std::nullopt},
        {"1e3", std::nullopt},
        {"1,000", std::nullopt},
        {"0x10", std::nullopt},
        {"12a", std::nullopt},
        {"\uFF11\uFF12", std::nullopt},  // full-width digits are not digits here
        {"\u00A042", std::nullopt},      // only ASCII white space is skipped
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // An empty optional does not equal one that holds 0, so a failure reported as zero would
        // be noticed.
        EXPECT_EQ(TryParseInt32(c.text), c.expected);
    }
}

TEST(Parse, Int64) {
    struct Case {
        std::string text;
        std::optional<std::int64_t> expected;
    };
    // 18446744073709551616 is 2 to the 64th power, which would wrap round to 0 in an unsigned
    // 64-bit accumulator and look valid. 2147483648, refused as an Int32, is accepted here.
    const Case cases[] = {
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
        {"9223372036854775808", std::nullopt},
        {"-9223372036854775809", std::nullopt},
        {"18446744073709551616", std::nullopt},
        {" +1234567890123 ", 1234567890123},
        {"2147483648", 2147483648},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TryParseInt64(c.text), c.expected);
    }
}

TEST(Parse, Double) {
    struct Case {
        std::string text;
        std::optional<double> expected;
    };
    // The exponent alone does not decide the range. "0.000001e400" is 1e394, still too large, and
    // "100000e-330" is 1e-325, less than half the smallest positive double, so it becomes zero. A
    // point needs a digit on at least one side: ".5" and "5." pass, "." does not.
    const Case cases[] = {
        {"0", 0.0},
        {"1.5", 1.5},
        {" -0.25 ", -0.25},
        {"+1e3", 1000.0},
        {"1E-07", 1e-7},
        {"2.5e+2", 250.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"0.1", 0.1},
        {"007.50", 7.5},
        {"1.7976931348623157E+308", std::numeric_limits<double>::max()},
        {"5E-324", 5e-324},
        {"1e400", kParsedInfinity},  // too large: an infinity, not a failure
        {"-1e400", -kParsedInfinity},
        {"0.000001e400", kParsedInfinity},
        {"1e-400", 0.0},  // too small: zero
        {"100000e-330", 0.0},
        {"Infinity", kParsedInfinity},
        {"-Infinity", -kParsedInfinity},
        {"+infinity", kParsedInfinity},
        {"", std::nullopt},
        {" ", std::nullopt},
        {".", std::nullopt},
        {"-", std::nullopt},
        {"e5", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1,5", std::nullopt},
        {"1 000", std::nullopt},
        {"0x1p3", std::nullopt},
        {"inf", std::nullopt},
        {"\u221E", std::nullopt},
        {"nan(1)", std::nullopt},
        {"--1", std::nullopt},
        {"1.5f", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TryParseDouble(c.text), c.expected);
    }
}

// These values cannot go in the table above: NaN is unequal even to itself, and -0.0 compares
// equal to 0.0, so a lost sign would go unnoticed.
TEST(Parse, DoubleSpecialValues) {
    const auto nan = TryParseDouble("NaN");
    // Stops the test here on an empty result, because the next line dereferences the optional.
    ASSERT_TRUE(nan.has_value());
    EXPECT_TRUE(std::isnan(*nan));
    EXPECT_TRUE(std::isnan(TryParseDouble(" nan ").value()));

    const auto negativeZero = TryParseDouble("-0.0");
    ASSERT_TRUE(negativeZero.has_value());
    EXPECT_EQ(*negativeZero, 0.0);
    // The equality above holds for both zeros; only the sign bit tells them apart.
    EXPECT_TRUE(std::signbit(*negativeZero));
}

TEST(Parse, ShortestFormReadsBackExactly) {
    // The list includes the smallest and largest positive doubles and fractions that binary cannot
    // hold exactly. The comparison has no tolerance, so a single lost digit fails.
    for (double value : {0.1, 1.0 / 3.0, 1e20, 1e-7, -123.456, 5e-324, 1.7976931348623157e308,
                         kParsedInfinity, -kParsedInfinity}) {
        SCOPED_TRACE(FormatShortest(value));
        EXPECT_EQ(TryParseDouble(FormatShortest(value)), value);
    }
}

}  // namespace
}  // namespace engine
