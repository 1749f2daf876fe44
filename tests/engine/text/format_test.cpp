#include "engine/text/format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/text/format_fault.h"

namespace engine {
namespace {

static_assert(!std::is_constructible_v<FormatArg, char>, "a char must be passed as a text");

TEST(Format, Items) {
    struct Case {
        const char* format;
        std::vector<FormatArg> args;
        const char* expected;
    };
    const Case cases[] = {
        {"plain text", {}, "plain text"},
        {"", {}, ""},
        {"{0}", {5}, "5"},
        {"{0}{0}", {"ab"}, "abab"},
        {"{1}-{0}", {1, 2}, "2-1"},
        {"unused", {1}, "unused"},
        {"{0,5}|", {42}, "   42|"},
        {"{0,-5}|", {42}, "42   |"},
        {"{0,2}|", {12345}, "12345|"},
        {"{0 , -4 }|", {1}, "1   |"},
        {"{0,3}|", {"かな"}, " かな|"},
        {"{0,3}|", {"\U0001F600"}, " \U0001F600|"},  // a pair is two units wide
        {"{0:00}", {7}, "07"},
        {"{1:000}", {"x", 7}, "007"},
        {"{0:#,0}", {1234567}, "1,234,567"},
        {"{0,8:#,0}|", {1234}, "   1,234|"},
        {"{0: 0 }", {5}, " 5 "},
        {"{0:}", {5}, "5"},
        {"{0}", {std::numeric_limits<std::int64_t>::min()}, "-9223372036854775808"},
        {"{0}", {std::numeric_limits<std::uint64_t>::max()}, "18446744073709551615"},
        {"{0}", {1.5}, "1.5"},
        {"{0}", {0.1f}, "0.10000000149011612"},  // a float widens to double
        {"{0}", {1e20}, "1E+20"},
        {"{0:0.#}", {1.25}, "1.3"},
        {"{0:0.0%}", {0.123}, "12.3%"},
        {"{0} {1}", {true, false}, "True False"},
        {"{0:00}", {true}, "True"},  // bools and texts ignore patterns
        {"{0:00}", {"abc"}, "abc"},
        {"{{0}}", {}, "{0}"},
        {"{{{0}}}", {1}, "{1}"},
        {"}}{{", {}, "}{"},
        {"Ids/CharaCard/{0}/skill_movie_{0}_{1:00}",
         {"c001", 3},
         "Ids/CharaCard/c001/skill_movie_c001_03"},
        {"Area_{0}{2:000}_{1}{3:000}", {"p", "m", 1, 0}, "Area_p001_m000"},
        {"スコア：{0:#,0}点（{1}位）", {1234567, 3}, "スコア：1,234,567点（3位）"},
        {"{0}さん", {"\u30D7\u30EC\u30A4\u30E4\u30FC"}, "プレイヤーさん"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(Format(c.format, c.args), c.expected);
        EXPECT_FALSE(FormatWithFault(c.format, c.args).fault);
    }
}

TEST(Format, VariadicFormMatchesTheListForm) {
    const std::string name = "tama";
    EXPECT_EQ(Format("{0} {1:#,0} {2} {3}", name, 1000, 2.5, true), "tama 1,000 2.5 True");
    EXPECT_EQ(Format("{{}}"), "{}");
}

// Message texts come from the server: what does not fit its arguments stays as written and
// the rest of the text is still filled, and the first fault is told to the caller.
TEST(Format, WhatDoesNotFitStaysAsWrittenAndIsTold) {
    struct Case {
        const char* format;
        std::vector<FormatArg> args;
        const char* expected;
    };
    const Case cases[] = {
        // more slots than arguments
        {"{0}と{1}", {1}, "1と{1}"},
        {"{0}", {}, "{0}"},
        {"{2:#,0}個 {0}", {5, 6}, "{2:#,0}個 5"},
        {"{1,4}|{0}", {"a"}, "{1,4}|a"},
        // out of order, and a missing slot between
        {"{2}{0}", {"a", "b"}, "{2}a"},
        // braces that start no slot
        {"{", {}, "{"},
        {"顔{", {}, "顔{"},
        {"}", {}, "}"},
        {"a}b", {}, "a}b"},
        {"{0}}", {1}, "1}"},
        {"{}", {1}, "{}"},
        {"{a}", {1}, "{a}"},
        {"{-1}", {1}, "{-1}"},
        {"{ 0}", {1}, "{ 0}"},
        {"{0 x}", {1}, "{0 x}"},
        {"{0,}", {1}, "{0,}"},
        {"{0,x}", {1}, "{0,x}"},
        {"{\"id\":{0}}", {7}, "{\"id\":7}"},
        {"(^_^){ {0}", {3}, "(^_^){ 3"},
        // unclosed, and a slot after a stray brace still filled
        {"{0", {1}, "{0"},
        {"{0:00", {1}, "{0:00"},
        {"{0,5", {1}, "{0,5"},
        {"{x{0}", {1}, "{x1"},
        {"{0:{1}}", {1, 2}, "{0:2}"},
        // numbers too large for an index or an alignment, a pattern that cannot be applied
        {"{1000000}", {1}, "{1000000}"},
        {"{0,1000000}", {1}, "{0,1000000}"},
        {"{0:N0}円", {1}, "{0:N0}円"},
        {"{0:N0}{0}", {1}, "{0:N0}1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(Format(c.format, c.args), c.expected);
        const FormattedText told = FormatWithFault(c.format, c.args);
        EXPECT_EQ(told.text, c.expected);
        EXPECT_TRUE(told.fault);
    }
}

TEST(Format, TheFirstFaultSaysWhatAndWhere) {
    const FormattedText told = FormatWithFault("a{0} b{1} }", std::vector<FormatArg>{5});
    EXPECT_EQ(told.text, "a5 b{1} }");
    ASSERT_TRUE(told.fault);
    EXPECT_NE(told.fault->find("offset 6"), std::string::npos) << *told.fault;
    EXPECT_NE(told.fault->find("argument 1 missing (1 given)"), std::string::npos) << *told.fault;
    const FormattedText unclosed = FormatWithFault("ab{0", std::vector<FormatArg>{5});
    ASSERT_TRUE(unclosed.fault);
    EXPECT_NE(unclosed.fault->find("unclosed '{'"), std::string::npos) << *unclosed.fault;
}

}  // namespace
}  // namespace engine
