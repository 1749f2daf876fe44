/*
 * Each text is read with JsonReader::Read, and the resulting tree is flattened to one line by
 * Describe and compared with an expected string. Errors become strings as well, marked with a
 * leading "!", so one table holds accepted and refused texts alike. The tests after the table use
 * the form of Read that fills an existing JsonValue, and check that a reused value ends up like a
 * fresh one, also after a reading that failed. The last two approach the nesting limit from below
 * and from far above.
 */
#include "Common/Json/JsonReader.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "Common/Json/JsonException.h"
#include "Common/Json/JsonWriter.h"

namespace Zavel::Common::Json {
namespace {

// A canonical form of a parsed value, to compare whole trees in one line:
// integers plain, doubles with a "d" suffix.
std::string Describe(const JsonValue& value) {
    std::string out;
    if (value.IsNull()) {
        return "null";
    }
    // As gives a pointer that is null when the value is of another kind, so a stored false still
    // enters this branch; the value itself is read through the pointer.
    if (const auto* b = value.As<bool>()) {
        return *b ? "true" : "false";
    }
    if (const auto* i = value.As<std::int64_t>()) {
        return std::to_string(*i);
    }
    // The suffix keeps the two number kinds apart: 12.0 is written as 12 and becomes "12d", while
    // the integer 12 stays "12". Without it a reader that turned doubles into integers would go
    // unnoticed.
    if (const auto* d = value.As<double>()) {
        JsonWriter::AppendDouble(out, *d);
        return out + "d";
    }
    // Quoted and escaped by the writer, so the string "1" cannot be mistaken for the number 1 in
    // the compared line.
    if (const auto* s = value.As<std::string>()) {
        JsonWriter::AppendString(out, *s);
        return out;
    }
    if (const auto* a = value.As<JsonArray>()) {
        out = "[";
        for (std::size_t i = 0; i < a->size(); ++i) {
            out += (i ? "," : "") + Describe((*a)[i]);
        }
        return out + "]";
    }
    // The other kinds have returned by now, so the pointer is used unchecked. A kind added to
    // JsonValue needs its own branch above this line, or null would be dereferenced here.
    const auto& object = *value.As<JsonObject>();
    out = "{";
    // Members are written in stored order and not sorted, which is what lets the table check that
    // key order is kept.
    for (std::size_t i = 0; i < object.members.size(); ++i) {
        out += i ? "," : "";
        JsonWriter::AppendString(out, object.members[i].first);
        out += ":" + Describe(object.members[i].second);
    }
    return out + "}";
}

struct ReadCase {
    // Also becomes the last part of the generated test's name, so it has to be unique and made of
    // letters and digits.
    const char* name;
    std::string text;
    std::string expected;  // the Describe form, or "!" + the error text
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ReadCase. Without it a failing case would be shown as a dump of the struct's bytes.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class JsonReaderGrammar : public testing::TestWithParam<ReadCase> {};

TEST_P(JsonReaderGrammar, ReadsAsExpected) {
    const ReadCase& c = GetParam();
    std::string actual;
    // A refusal is turned into text instead of leaving the test, so a case that should have been
    // read fails with the error message next to the expected tree.
    try {
        actual = Describe(JsonReader::Read(c.text));
    } catch (const JsonException& e) {
        actual = std::string("!") + e.what();
    }
    EXPECT_EQ(actual, c.expected) << c.text;
}

// The refused cases of the table all expect this text, so the table shows that a text is refused
// but not for which reason.
const std::string kFormatError = "!json format error";

// Members k0:0 k1:1 ... unquoted and space separated, or as Describe writes them.
std::string ManyMembers(int count, bool described) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        // The remainder keeps values to one digit: member 12 is " k12:2" as input and ",\"k12\":2"
        // as Describe writes it. Both forms must follow the same rule, or the ManyKeys case would
        // compare different trees.
        const std::string key = "k" + std::to_string(i), value = std::to_string(i % 10);
        out += described ? (i ? ",\"" : "\"") + key + "\":" + value : " " + key + ":" + value;
    }
    return out;
}

// Combining marks attach to the character before them. The table puts one after a quote, a brace
// or an escaped letter, where the reader must no longer take that character for syntax. The two
// marks differ in length, two and three bytes in UTF-8.
const std::string kCombiningAcute = "\xCC\x81";  // U+0301
const std::string kVoicedMark = "\xE3\x82\x99";  // U+3099

// Some cases differ by one detail. "null" is refused but "null " is read, as the word needs a
// character after it. 9223372036854775807 is the largest integer; one more is refused, not turned
// into a double. The pair d83d de00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, the four bytes
// expected. In UnicodeEscape the literal is split before the A, since C++ would otherwise read
// \x89A as a single escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonReaderGrammar,
    testing::Values(
        // The top level.
        ReadCase{"Empty", "", kFormatError}, ReadCase{"OnlyWhitespace", " \t\r\n", kFormatError},
        ReadCase{"EmptyObject", "{}", "{}"}, ReadCase{"LeadingWhitespace", " \t\r\n{ }", "{}"},
        ReadCase{"TextAfterObjectIgnored", "{\"a\":1} trailing [", "{\"a\":1}"},
        ReadCase{"NullWithFollower", "null ", "null"},
        ReadCase{"NullAsLastElement", "null", kFormatError},
        ReadCase{"TopLevelArray", "[1,2] ", kFormatError},
        ReadCase{"TopLevelString", "\"x\" ", kFormatError},
        ReadCase{"TopLevelNumber", "1 ", kFormatError},
        ReadCase{"FormFeedIsNotWhitespace", "\f{}", kFormatError},
        ReadCase{"UnknownValueStart", "{\"a\":x}", kFormatError},
        ReadCase{"BraceWithMark", "{" + kCombiningAcute + "}", kFormatError},
        // Objects.
        ReadCase{"MembersSeparatedBySpace", "{\"a\":1 \"b\":2}", "{\"a\":1,\"b\":2}"},
        ReadCase{"UnquotedKeys", "{a:1,b :\"x\"}", "{\"a\":1,\"b\":\"x\"}"},
        ReadCase{"UnquotedKeyWithMarks", "{e" + kCombiningAcute + ":1}",
                 "{\"e" + kCombiningAcute + "\":1}"},
        ReadCase{"CommaBeforeClosingBrace", "{\"a\":1,}", kFormatError},
        ReadCase{"MissingColon", "{\"a\" 1}", kFormatError},
        ReadCase{"DuplicateKey", "{\"a\":1,\"a\":2}", kFormatError},
        ReadCase{"DuplicateKeyInLargeObject",
                 "{k0:0 k1:1 k2:2 k3:3 k4:4 k5:5 k6:6 k7:7 k8:8 k9:9 k10:0 k11:1 k12:2 k13:3 "
                 "k14:4 k15:5 k16:6 k17:7 k18:8 k3:3}",
                 kFormatError},
        ReadCase{"ManyKeys", "{" + ManyMembers(40, false) + "}", "{" + ManyMembers(40, true) + "}"},
        ReadCase{"DuplicateKeyAfterTheIndexGrows", "{" + ManyMembers(40, false) + " k0:0}",
                 kFormatError},
        ReadCase{"KeyOrderKept", "{\"z\":1,\"a\":2,\"m\":3}", "{\"z\":1,\"a\":2,\"m\":3}"},
        ReadCase{"UnclosedObject", "{\"a\":1", kFormatError},
        ReadCase{"UnclosedAfterComma", "{\"a\":1,", kFormatError},
        // Arrays.
        ReadCase{"DoubleCommaSkipped", "{\"a\":[1,,2]}", "{\"a\":[1,2]}"},
        ReadCase{"OnlyComma", "{\"a\":[,]}", "{\"a\":[]}"},
        ReadCase{"ElementsSeparatedBySpace", "{\"a\":[1 2 \"x\"]}", "{\"a\":[1,2,\"x\"]}"},
        ReadCase{"Nested", "{\"a\":[[],{},[{\"b\":null}]]}", "{\"a\":[[],{},[{\"b\":null}]]}"},
        ReadCase{"UnclosedArray", "{\"a\":[1", kFormatError},
        // Strings.
        ReadCase{"ShortEscapes", R"({"a":"q\" b\\ s\/ r\r n\n t\t"})",
                 R"({"a":"q\" b\\ s/ r\r n\n t\t"})"},
        ReadCase{"DroppedEscapes", R"({"a":"1\b2\f3\x4"})", R"({"a":"1234"})"},
        ReadCase{"EscapedLetterWithMarkDropped", "{\"a\":\"1\\n" + kCombiningAcute + "2\"}",
                 "{\"a\":\"12\"}"},
        ReadCase{"QuoteWithMarkIsContent", "{\"a\":\"x\"" + kCombiningAcute + "\"}",
                 "{\"a\":\"x\\\"\\u0301\"}"},
        ReadCase{"QuoteWithKanaMarkIsContent", "{\"a\":\"x\"" + kVoicedMark + "\"}",
                 "{\"a\":\"x\\\"\\u3099\"}"},
        ReadCase{"QuoteBeforeIdeographOpensText", "{\"a\":\"\xE9\x80\x9A\"}",
                 "{\"a\":\"\xE9\x80\x9A\"}"},
        ReadCase{"UnicodeEscape", R"({"a":"\u00e9\u00C9\u0041"})",
                 "{\"a\":\"\xC3\xA9\xC3\x89"
                 "A\"}"},
        ReadCase{"SurrogatePair", R"({"a":"\ud83d\ude00"})", "{\"a\":\"\xF0\x9F\x98\x80\"}"},
        ReadCase{"HighSurrogateThenText", R"({"a":"\ud83dxyz"})", kFormatError},
        ReadCase{"HighSurrogateThenBmpEscape", R"({"a":"\ud83d\u0041"})", kFormatError},
        ReadCase{"HighSurrogateAtEnd", R"({"a":"\ud83d)", kFormatError},
        ReadCase{"LoneLowSurrogateKept", R"({"a":"\udc00"})", "{\"a\":\"\xED\xB0\x80\"}"},
        ReadCase{"ShortUnicodeEscape", R"({"a":"\u12"})", kFormatError},
        ReadCase{"BadHexDigit", R"({"a":"\u12G4"})", kFormatError},
        ReadCase{"UnclosedString", "{\"a\":\"abc", kFormatError},
        ReadCase{"BackslashAtEnd", "{\"a\":\"abc\\", kFormatError},
        ReadCase{"NonUtf8BytePassesThrough", "{\"a\":\"\xFF\"}", "{\"a\":\"\xFF\"}"},
        ReadCase{"QuotedKeyEscapes", R"({"a\"b":1})", R"({"a\"b":1})"},
        // Literals.
        ReadCase{"Literals", "{\"a\":true,\"b\":false,\"c\":null}",
                 "{\"a\":true,\"b\":false,\"c\":null}"},
        ReadCase{"ShortLiteral", "{\"a\":tru}", kFormatError},
        ReadCase{"CapitalLiteral", "{\"a\":True}", kFormatError},
        // Numbers.
        ReadCase{"Integer", "{\"a\":12}", "{\"a\":12}"},
        ReadCase{"DoubleWithPoint", "{\"a\":12.0}", "{\"a\":12d}"},
        ReadCase{"DoubleWithExponent", "{\"a\":1e3}", "{\"a\":1000d}"},
        ReadCase{"LeadingZeros", "{\"a\":007}", "{\"a\":7}"},
        ReadCase{"NegativeZero", "{\"a\":-0}", "{\"a\":0}"},
        ReadCase{"Int64Extremes", "{\"a\":9223372036854775807,\"b\":-9223372036854775808}",
                 "{\"a\":9223372036854775807,\"b\":-9223372036854775808}"},
        ReadCase{"BeyondInt64", "{\"a\":9223372036854775808}", kFormatError},
        ReadCase{"SignInside", "{\"a\":1-2}", kFormatError},
        ReadCase{"LonePoint", "{\"a\":-.}", kFormatError},
        ReadCase{"ExponentWithoutDigits", "{\"a\":1e}", kFormatError},
        ReadCase{"DoubleBeyondRange", "{\"a\":1e400}", kFormatError},
        ReadCase{"NegativeExponent", "{\"a\":-2.5E-3}", "{\"a\":-0.0025d}"},
        ReadCase{"NumberAtEnd", "{\"a\":12", kFormatError},
        ReadCase{"PlusCannotStartValue", "{\"a\":+1}", kFormatError}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// A text read over the value of another reads as it does alone: nothing of the first is left,
// whatever changed between them. Twice, as the second reading meets its own shape.
TEST(JsonReader, ATextReadOverAnotherReadsAsItDoesAlone) {
    // Each pair leaves something different behind for the second text to trip over. In the pair
    // with the repeated key, b is read into first place while the old b may still stand in second;
    // a duplicate check that looked at members not yet replaced would refuse a valid text.
    const struct {
        const char* name;
        const char* before;
        const char* text;
    } cases[] = {
        {"the same shape", R"({"a":1,"b":"xy","c":[1,2]})", R"({"a":2,"b":"z","c":[3,4]})"},
        {"fewer members", R"({"a":1,"b":2,"c":3})", R"({"c":1})"},
        {"more members", R"({"a":1})", R"({"a":1,"b":{"c":[true]},"d":null})"},
        {"an empty object", R"({"a":{"b":1}})", R"({})"},
        {"a key that repeats one left over", R"({"a":1,"b":2})", R"({"b":1,"a":2})"},
        {"kinds that change", R"({"a":"s","b":[1],"c":{"d":1},"e":1.5})",
         R"({"a":{"x":"y"},"b":"t","c":[null,false],"e":[]})"},
        {"a shorter list", R"({"a":[[1,2],[3],{"b":1}]})", R"({"a":[[5]]})"},
        {"a longer string", R"({"a":"x"})", R"({"a":"a string longer than its room"})"},
        {"null", R"({"a":1})", "null "},
        {"unquoted keys", R"({"long key name here":1})", "{k:1 m:2}"},
    };
    for (const auto& c : cases) {
        // Made anew for each pair, so what is left over comes from that pair's own first text.
        JsonValue scratch;
        JsonReader::Read(c.before, scratch);
        for (int time = 0; time < 2; ++time) {
            JsonReader::Read(c.text, scratch);
            // The expected side is read into a fresh value, so this shows that both forms of Read
            // agree; whether the tree itself is right is the table's concern.
            EXPECT_EQ(Describe(scratch), Describe(JsonReader::Read(c.text))) << c.name;
        }
    }
}

// A repeated key is refused over a value that held more members than the text has.
TEST(JsonReader, ARepeatedKeyIsRefusedOverALargerValue) {
    JsonValue scratch;
    // Four members, so that old ones are still there when the two-member text repeats its key.
    JsonReader::Read(R"({"a":1,"b":2,"c":3,"d":4})", scratch);
    EXPECT_THROW(JsonReader::Read(R"({"a":1,"a":2})", scratch), JsonException);
    // The same value is used again after the throw: a refused text must leave it fit for the next
    // reading, with no trace of either earlier text.
    JsonReader::Read(R"({"x":1})", scratch);
    EXPECT_EQ(Describe(scratch), R"({"x":1})");
}

// Nested(2) gives {"a":[[]]}: the object around the arrays adds one level to their number.
std::string Nested(int arrays) {
    return "{\"a\":" + std::string(arrays, '[') + std::string(arrays, ']') + "}";
}

TEST(JsonReader, NestingUpToTheLimitReads) {
    // MaxDepth - 1 arrays and the object around them make exactly MaxDepth levels, the deepest
    // text that is accepted.
    EXPECT_NO_THROW(JsonReader::Read(Nested(JsonReader::MaxDepth - 1)));
}

TEST(JsonReader, NestingBeyondTheLimitIsRefused) {
    try {
        // Deep enough that recursion without a limit could exhaust the stack, which would end the
        // whole run instead of failing this test.
        JsonReader::Read(Nested(100'000));
        FAIL() << "no error";
    } catch (const JsonException& e) {
        // Nesting has a message of its own, distinct from the format error the table expects.
        EXPECT_STREQ(e.what(), "json nesting too deep");
    }
}

}  // namespace
}  // namespace Zavel::Common::Json
