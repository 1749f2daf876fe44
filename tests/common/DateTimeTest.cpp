/*
 * Checks how date texts become instants in Unix milliseconds and how instants are written as ISO
 * text. The parse cases run under a fixed local zone that the fixture sets before a case and puts
 * back after it, because texts without an offset are read as local time. A case without an
 * expected number means that the text must be refused.
 */
#include "Common/Utility/DateTime.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <ostream>
#include <string>

namespace Zavel::Common::Utility {
namespace {

// 2024-04-01T03:04:05Z
constexpr std::int64_t kInstant = 1'711'940'645'000;

struct ParseCase {
    const char* text;
    std::optional<std::int64_t> expected;
};

// The quotes make the empty text and the one with blanks at its ends visible in a failure message.
void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

// The text with every other character than a letter or digit as '_'.
std::string CaseName(const testing::TestParamInfo<ParseCase>& info) {
    // Test names must be unique within a suite. The index ensures it where the texts collapse to
    // the same name, as "2024-04-01 12:04:05" and "2024/04/01 12:04:05" do.
    std::string name = std::to_string(info.index) + "_" + info.param.text;
    for (char& c : name) {
        // The cast is needed because isalnum has undefined behaviour for a negative char.
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    return name;
}

class DateTimeParse : public testing::TestWithParam<ParseCase> {
protected:
    // Texts without a zone are local time: pin the zone so the cases hold anywhere.
    void SetUp() override {
        const char* old = std::getenv("TZ");
        // The text is copied because setenv may invalidate the pointer from getenv. An empty
        // optional means the variable was unset, which differs from being set to "".
        savedZone = old ? std::optional<std::string>(old) : std::nullopt;
        // POSIX counts the offset westward, so "JST-9" is nine hours ahead of UTC and has no
        // summer time.
        setenv("TZ", "JST-9", 1);
        tzset();
    }
    void TearDown() override {
        if (savedZone) {
            setenv("TZ", savedZone->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    std::optional<std::string> savedZone;
};

TEST_P(DateTimeParse, ParsesAsExpected) {
    const auto parsed = DateTime::Parse(GetParam().text);
    ASSERT_EQ(parsed.has_value(), GetParam().expected.has_value()) << GetParam().text;
    if (parsed) {
        EXPECT_EQ(parsed->UnixMilliseconds(), *GetParam().expected) << GetParam().text;
    }
}

// Local texts lose nine hours: 12:04:05 is 03:04:05Z, and "2024-02-29" is 15:00Z on the 28th.
// Fraction digits past the milliseconds are cut, so .1234567 adds 123.
INSTANTIATE_TEST_SUITE_P(
    Cases, DateTimeParse,
    testing::Values(
        ParseCase{"2024-04-01T03:04:05Z", kInstant},
        ParseCase{"2024-04-01T03:04:05.250Z", kInstant + 250},
        ParseCase{"2024-04-01T03:04:05.1234567Z", kInstant + 123},
        ParseCase{"2024-04-01T12:04:05+09:00", kInstant},
        ParseCase{"2024-04-01T12:04:05+0900", kInstant},
        ParseCase{"2024-04-01T02:04:05-01", kInstant}, ParseCase{"2024-04-01 12:04:05", kInstant},
        ParseCase{"2024/04/01 12:04:05", kInstant}, ParseCase{"2024/4/1 12:04:05", kInstant},
        ParseCase{" 2024-04-01 12:04:05 ", kInstant},
        ParseCase{"2024-04-01 12:04", kInstant - 5'000},
        ParseCase{"2024-04-01", kInstant - (3 * 3600 + 4 * 60 + 5) * 1000 - 9 * 3600'000},
        ParseCase{"2024-02-29", 1'709'132'400'000}, ParseCase{"2023-02-29", {}},
        ParseCase{"2024-13-01", {}}, ParseCase{"2024-04-01 24:00:00", {}},
        ParseCase{"2024-04-01T03:04:05Q", {}}, ParseCase{"2024-04/01", {}},
        ParseCase{"24-04-01", {}}, ParseCase{"", {}}, ParseCase{"tomorrow", {}}),
    CaseName);

TEST(DateTime, IsoTextReadsBack) {
    // -1 is 1969-12-31T23:59:59.999Z; before the epoch the division into seconds must round down,
    // not toward zero. The 7 ms need their leading zeros to read back.
    for (std::int64_t ms : {kInstant + 7, std::int64_t{0}, std::int64_t{-1}}) {
        const auto date = DateTime::FromUnixMilliseconds(ms);
        EXPECT_EQ(DateTime::Parse(date.ToIsoString()), date) << date.ToIsoString();
    }
    EXPECT_EQ(DateTime::FromUnixMilliseconds(kInstant).ToIsoString(), "2024-04-01T03:04:05.000Z");
}

}  // namespace
}  // namespace Zavel::Common::Utility
