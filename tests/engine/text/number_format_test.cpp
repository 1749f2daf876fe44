/*
 * Runs tables of numbers through the formatter and compares the resulting text exactly.
 * FormatNumber takes a value and a pattern, while FormatShortest and FormatSingle take only the
 * value, so their tables have no pattern column. Integers and doubles have separate tables because
 * rounding, signed zero, NaN and the infinities matter only for doubles. The checks are EXPECT
 * macros inside loops, so one wrong row is reported and the remaining rows still run. The last
 * test covers the patterns that must be refused with a FormatError.
 */
#include "engine/text/number_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/text/format_error.h"

namespace engine {
namespace {

constexpr auto kInt64Max = std::numeric_limits<std::int64_t>::max();
// This value has no positive counterpart in 64 bits, so a formatter that simply negated a negative
// input would overflow on it. The table prints it both grouped and plain.
constexpr auto kInt64Min = std::numeric_limits<std::int64_t>::min();
constexpr auto kUint64Max = std::numeric_limits<std::uint64_t>::max();
constexpr auto kInfinity = std::numeric_limits<double>::infinity();
constexpr auto kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(NumberFormat, IntegerPatterns) {
    struct Case {
        std::int64_t value;
        const char* pattern;
        const char* expected;
    };
    // In "#,0,," the first comma stands between placeholders and groups, while the two at the end
    // each divide by 1000: 1234567890 becomes 1234.56789, which rounds to 1,235. With "0," the
    // value 499 becomes 0.499 and prints 0, while 500 becomes 0.5 and rounds up to 1.
    const Case cases[] = {
        // grouping
        {0, "#,0", "0"},
        {999, "#,0", "999"},
        {1000, "#,0", "1,000"},
        {1234567, "#,0", "1,234,567"},
        {-1234567, "#,0", "-1,234,567"},
        {kInt64Max, "#,0", "9,223,372,036,854,775,807"},
        {kInt64Min, "#,0", "-9,223,372,036,854,775,808"},
        {1234, "#,##0", "1,234"},
        {12, "#,##0", "12"},
        {1, "0,000,000", "0,000,001"},
        // "#,00" and "0,#": grouped, at least two digits
        {5, "#,00", "05"},
        {59, "#,00", "59"},
        {1234, "#,00", "1,234"},
        {5, "0,#", "05"},
        {0, "0,#", "00"},
        {1234567, "0,#", "1,234,567"},
        // zero padding and optional digits
        {7, "0", "7"},
        {7, "00", "07"},
        {123, "00", "123"},
        {7, "000", "007"},
        {-7, "000", "-007"},
        {0, "#", ""},
        {5, "#", "5"},
        {kInt64Min, "0", "-9223372036854775808"},
        // decimals on an integer
        {5, "0.0", "5.0"},
        {5, "0.#", "5"},
        {-3, "0.00", "-3.00"},
        // percent and per mille multiply
        {1, "0%", "100%"},
        {1, "0\u2030", "1000\u2030"},
        // commas before the point or the end divide by 1000, with rounding
        {1234567, "#,##0,", "1,235"},
        {1234567890, "#,0,,", "1,235"},
        {499, "0,", "0"},
        {500, "0,", "1"},
        // literals
        {42, "0 pts", "42 pts"},
        {5, "'No.'0", "No.5"},
        {5, "\"#\"0", "#5"},
        {5, "\\#0", "#5"},
        {5, "0E", "5E"},
        {123, "0-0", "12-3"},  // extra digits go to the first placeholder
        {5, "スコア0点", "スコア5点"},
        {5, "abc", "abc"},
    };
    for (const auto& c : cases) {
        // The same pattern occurs in several rows, so the trace carries the value as well to
        // identify the failing one.
        SCOPED_TRACE(std::to_string(c.value) + " / " + c.pattern);
        EXPECT_EQ(FormatNumber(c.value, c.pattern), c.expected);
    }
}

TEST(NumberFormat, OtherIntegerTypesForward) {
    // This value lies above the signed range; a detour through std::int64_t would turn it into -1.
    EXPECT_EQ(FormatNumber(kUint64Max, "#,0"), "18,446,744,073,709,551,615");
    // std::uint8_t is a character type in C++, so this row makes sure it is formatted as the
    // number 7 and not as a character.
    EXPECT_EQ(FormatNumber(std::uint8_t{7}, "00"), "07");
    EXPECT_EQ(FormatNumber(-5, "00"), "-05");
    EXPECT_EQ(FormatNumber(12345LL, ""), "12345");
}

TEST(NumberFormat, DoublePatterns) {
    struct Case {
        double value;
        const char* pattern;
        const char* expected;
    };
    // Rounding to 15 significant digits comes before rounding to the pattern. The double nearest
    // 9.95 lies slightly below it, yet it counts as 9.95 and carries over to 10.0, gaining a
    // digit. For the same reason 123456789012345678 keeps 123456789012346 and fills the rest with
    // zeros.
    const Case cases[] = {
        {1.0, "0.#", "1"},
        {1.25, "0.#", "1.3"},  // half away from zero, not to even
        {1.35, "0.#", "1.4"},
        {-1.25, "0.#", "-1.3"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0.5, "0", "1"},
        {0.4, "0", "0"},
        {2.675, "0.00", "2.68"},  // 15 significant digits first: 2.67500000000000
        {9.95, "0.0", "10.0"},
        {0.999, "0.0", "1.0"},
        {0.05, "0.00", "0.05"},
        {0.05, "#.##", ".05"},
        {0.0, "0.0", "0.0"},
        {-0.0, "0.0", "0.0"},
        {-0.04, "0.#", "0"},  // nothing non-zero is left, so no sign
        {0.123, "0.0%", "12.3%"},
        {0.5, "0%", "50%"},
        {1234.5, "#,0", "1,235"},
        {1234.5, "#,0.0", "1,234.5"},
        {3.14159, "0.00", "3.14"},
        {3.0, "0.00", "3.00"},
        {1e20, "#,0", "100,000,000,000,000,000,000"},
        {123456789012345678.0, "0", "123456789012346000"},
        {kNaN, "#,0", "NaN"},
        {kInfinity, "0.0", "Infinity"},
        {-kInfinity, "0.0", "-Infinity"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " / " + c.pattern);
        EXPECT_EQ(FormatNumber(c.value, c.pattern), c.expected);
    }
}

TEST(NumberFormat, ShortestDoubleForm) {
    struct Case {
        double value;
        const char* expected;
    };
    // Plain digits are used from 0.0001 up to below 1e15; outside that range the text switches to
    // an exponent with a sign and at least two digits, as in 1E-05. Negative zero keeps its sign
    // here, whereas the pattern "0.0" drops it.
    const Case cases[] = {
        {0.0, "0"},
        {-0.0, "-0"},
        {1.0, "1"},
        {1.5, "1.5"},
        {-1.5, "-1.5"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {100.0, "100"},
        {1.0 / 3.0, "0.3333333333333333"},
        {1e14, "100000000000000"},
        {1e15, "1E+15"},
        {1e20, "1E+20"},
        {1.5e20, "1.5E+20"},
        {123456789012345680.0, "1.2345678901234568E+17"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {1e-7, "1E-07"},
        {1.25e-10, "1.25E-10"},
        {5e-324, "5E-324"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
        {kNaN, "NaN"},
        {kInfinity, "Infinity"},
        {-kInfinity, "-Infinity"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(FormatShortest(c.value), c.expected);
        EXPECT_EQ(FormatNumber(c.value, ""), c.expected);
    }
}

TEST(NumberFormat, SingleFormRoundsToSevenDigits) {
    struct Case {
        float value;
        const char* expected;
    };
    // The products are computed in float and may carry noise in their last bits, which rounding to
    // seven digits removes. 1.2345678f has eight digits, so it ends as 1.234568. Each element
    // spells out Case because a bare nested brace list would give the loop no type to deduce.
    for (const Case c :
         {Case{0.1f, "0.1"}, Case{15 * 0.1f, "1.5"}, Case{5000 * 0.001f, "5"},
          Case{1500 * 0.001f, "1.5"}, Case{125 * 0.01f, "1.25"}, Case{333 * 0.01f, "3.33"},
          Case{1.2345678f, "1.234568"}, Case{-2.5f, "-2.5"}, Case{1e20f, "1E+20"}}) {
        EXPECT_EQ(FormatSingle(c.value), c.expected) << c.expected;
    }
}

TEST(NumberFormat, UnsupportedPatternsThrow) {
    // An E is an exponent only when a digit placeholder follows, with or without a sign: "0E"
    // prints 5E in the integer table, but "0E0" and "0.0e+0" are refused. A single letter, alone
    // or with digits after it, is refused too, while "abc" passes as literal text. The last entry
    // opens a quote that is not closed.
    for (const char* pattern : {"N0", "D2", "F", "x8", "0;(0)", "0E0", "0.0e+0", "0'abc"}) {
        SCOPED_TRACE(pattern);
        // The literals 5 and 5.0 have different types, so the refusal is checked for integers and
        // for doubles.
        EXPECT_THROW(FormatNumber(5, pattern), FormatError);
        EXPECT_THROW(FormatNumber(5.0, pattern), FormatError);
    }
}

}  // namespace
}  // namespace engine
