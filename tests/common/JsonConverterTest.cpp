/*
 * Checks the conversion between C++ records and JSON text in both directions. The sample types
 * describe themselves to the converter: a record lists its members in Fields(), and an enum lists
 * its names in EnumNames(). Tests write a record and compare the text, read text and compare the
 * members, or do both and compare the records. Failures arrive as JsonException, whose message
 * ErrorOf turns into a string, and field errors are also logged, which LogCapture makes visible.
 * Default member values matter here, since they show whether a key was read or left alone.
 */
#include "Common/Json/JsonConverter.h"

#include <gtest/gtest.h>

#include <ostream>

#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "Common/Json/JsonException.h"
#include "tests/support/log_capture.h"

namespace Zavel::Common::Json {
namespace {

// The gap before 7 means that a value cannot serve as an index into the name list.
enum class Color { red = 0, green = 1, blue = 7 };
// The parameter only selects the overload for this enum; its value is not used.
constexpr auto EnumNames(Color) {
    return std::array{EnumName{Color::red, "red"}, EnumName{Color::green, "green"},
                      EnumName{Color::blue, "blue"}};
}

struct Inner {
    int count = 0;
    std::string label;
    bool operator==(const Inner&) const = default;
    template <class Self = Inner>
    static constexpr auto Fields() {
        return std::tuple{Field("count", &Self::count), Field("label", &Self::label)};
    }
};

struct Base {
    std::int64_t id = 0;
    bool operator==(const Base&) const = default;
    template <class Self = Base>
    static constexpr auto Fields() {
        return std::tuple{Field("id", &Self::id)};
    }
};

// Has a member for each kind of conversion under test. The defaulted comparison includes Base, so
// a lost id also breaks equality.
struct Sample : Base {
    std::string text;
    bool flag = false;
    std::int8_t tiny = 0;
    std::uint32_t unsigned32 = 0;
    std::int64_t big = 0;
    std::uint64_t unsigned64 = 0;
    float single = 0;
    double real = 0;
    Color color = Color::red;
    std::optional<int> maybe;
    std::vector<Inner> inners;
    // Not empty by default, so that an absent key, which keeps the 9, can be told from null and
    // from an empty list.
    std::optional<std::vector<int>> nullableList = std::vector<int>{9};
    OrderedMap<std::string, int> byName;
    Inner inner;
    bool operator==(const Sample&) const = default;
    template <class Self = Sample>
    static constexpr auto Fields() {
        // The order of this tuple is the order of the written keys; Base::Fields() comes last, so
        // id ends the object.
        return std::tuple_cat(
            std::tuple{Field("text", &Self::text), Field("flag", &Self::flag),
                       Field("tiny", &Self::tiny), Field("unsigned32", &Self::unsigned32),
                       Field("big", &Self::big), Field("unsigned64", &Self::unsigned64),
                       Field("single", &Self::single), Field("real", &Self::real),
                       Field("color", &Self::color), Field("maybe", &Self::maybe),
                       Field("inners", &Self::inners), Field("nullableList", &Self::nullableList),
                       Field("byName", &Self::byName), Field("inner", &Self::inner)},
            Base::Fields());
    }
};

// Maps with enum keys are read only: the writer takes text keys alone.
struct ColorMap {
    OrderedMap<Color, std::string> byColor;
    template <class Self = ColorMap>
    static constexpr auto Fields() {
        return std::tuple{Field("byColor", &Self::byColor)};
    }
};

// Three different defaults show which members a read has replaced.
struct Marked {
    int written = 1;
    int notWritten = 2;
    int notRead = 3;
    template <class Self = Marked>
    static constexpr auto Fields() {
        return std::tuple{Field("written", &Self::written),
                          Field("notWritten", &Self::notWritten, JsonConverter::DisableToJson),
                          Field("notRead", &Self::notRead, JsonConverter::DisableFromJson)};
    }
};

struct Empty {
    static constexpr auto Fields() { return std::tuple{}; }
};

// Returns the message as a string of its own, since the text of what() ends with the exception.
// Other exception types pass through and fail the test.
std::string ErrorOf(auto&& action) {
    try {
        action();
    } catch (const JsonException& e) {
        return e.what();
    }
    return "no error";
}

TEST(JsonConverter, WritesFieldsInOrderOwnFieldsBeforeBase) {
    Sample s;
    s.id = 5;
    s.text = "t";
    s.maybe = 3;
    s.inners = {{1, "a"}};
    // Set in the order z, a to show that a map is written in the order of insertion, not sorted.
    s.byName.Set("z", 1);
    s.byName.Set("a", 2);
    EXPECT_EQ(JsonConverter::ToJson(s),
              "{\"text\":\"t\",\"flag\":false,\"tiny\":0,\"unsigned32\":0,\"big\":0,"
              "\"unsigned64\":0,\"single\":0,\"real\":0,\"color\":\"red\",\"maybe\":3,"
              "\"inners\":[{\"count\":1,\"label\":\"a\"}],\"nullableList\":[9],"
              "\"byName\":{\"z\":1,\"a\":2},\"inner\":{\"count\":0,\"label\":\"\"},"
              "\"id\":5}");
}

TEST(JsonConverter, RoundTripKeepsEveryField) {
    Sample s;
    s.id = std::numeric_limits<std::int64_t>::min();
    // The NUL is added as a separate string because inside a literal it would end the text early.
    // The last two characters take three and four bytes in UTF-8.
    s.text = "quote\" backslash\\ tab\t cr\r lf\n bell\x07 nul" + std::string(1, '\0') +
             " slash/ \xE3\x81\x82 \xF0\x9F\x98\x80";
    s.flag = true;
    s.tiny = -128;
    s.unsigned32 = std::numeric_limits<std::uint32_t>::max();
    s.big = std::numeric_limits<std::int64_t>::max();
    // This value is still written as a bare number, while Unsigned64FromText below shows the
    // type's maximum written as quoted text.
    s.unsigned64 = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    s.single = 0.1f;
    // The sum is not the double nearest to 0.3, so writing too few digits would break the
    // comparison.
    s.real = 0.1 + 0.2;
    s.color = Color::blue;
    s.maybe = std::nullopt;
    s.inners = {{1, "a"}, {-2, "b\"c"}};
    s.nullableList = std::nullopt;
    s.byName.Set("key \"with\" quote\x01", 1);
    s.inner = {7, "in"};
    const auto back = JsonConverter::FromJson<Sample>(JsonConverter::ToJson(s));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, s);
}

// Bits are compared because -0.0 == 0.0 would hide a lost sign. The values include the smallest
// subnormals, 5e-324 and 1e-45f.
TEST(JsonConverter, RealsRoundTripBitExactly) {
    const double doubles[] = {-0.0, 1e300, 5e-324, -123.456, 1e21, 1e-7, 0.1 + 0.2};
    const float floats[] = {-0.0f, 3.4e38f, 1e-45f, -123.456f, 1e21f, 1e-7f, 16777217.0f};
    // Both arrays must hold as many values as this bound.
    for (int i = 0; i < 7; ++i) {
        Sample s;
        s.real = doubles[i];
        s.single = floats[i];
        const auto back = JsonConverter::FromJson<Sample>(JsonConverter::ToJson(s));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(back->real), std::bit_cast<std::uint64_t>(s.real));
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back->single),
                  std::bit_cast<std::uint32_t>(s.single));
    }
}

TEST(JsonConverter, WriterEscapesControlCharactersAndKeys) {
    OrderedMap<std::string, std::string> map;
    map.Set("k\"\x1f", "\x01\b\f\t/");
    EXPECT_EQ(JsonConverter::ToJson(map), R"({"k\"\u001f":"\u0001\u0008\u000c\t/"})");
}

// A combining mark placed right after a quote or an escape would visually merge with it, so it is
// written as an escape, as is a mark that follows such an escaped mark. After a plain letter, as
// in the last case, it stays raw.
TEST(JsonConverter, MarksThatWouldJoinSyntaxAreEscaped) {
    struct Case {
        std::string text;
        std::string written;
    };
    const std::string acute = "\xCC\x81";            // U+0301
    // Beyond the BMP the escape is a surrogate pair: 0x1D165 - 0x10000 = 0xD165, whose upper bits
    // give d834 and whose lower ten bits, 0x165, give dd65.
    const std::string musical = "\xF0\x9D\x85\xA5";  // U+1D165, a mark beyond the BMP
    for (const Case& c :
         {Case{acute + "a", "\"\\u0301a\""}, Case{"\"" + acute + acute, "\"\\\"\\u0301\\u0301\""},
          Case{std::string(1, '\0') + musical, "\"\\u0000\\ud834\\udd65\""},
          Case{"e" + acute + "\"", "\"e" + acute + "\\\"\""}}) {
        OrderedMap<std::string, std::string> map;
        map.Set(c.text, c.text);
        const std::string json = JsonConverter::ToJson(map);
        EXPECT_EQ(json, "{" + c.written + ":" + c.written + "}");
        const auto back = JsonConverter::FromJson<OrderedMap<std::string, std::string>>(json);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, map);
    }
}

TEST(JsonConverter, WriterRefusesMapsWithOtherKeysThanText) {
    const char* expected = "Json化するDictionaryのキーに指定できるのはstringだけ";
    EXPECT_EQ(ErrorOf([] { JsonConverter::ToJson(OrderedMap<int, int>{{1, 2}}); }), expected);
    // The map is empty, so the refusal depends on the key type and not on the keys present.
    EXPECT_EQ(ErrorOf([] { JsonConverter::ToJson(OrderedMap<Color, int>{}); }), expected);
}

TEST(JsonConverter, WriterRefusesNonFiniteNumbers) {
    Sample s;
    s.real = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(ErrorOf([&] { JsonConverter::ToJson(s); }),
              "json write error : number is not finite");
}

// The number is written in quotes, so the value stays a text as it is for named members.
TEST(JsonConverter, EnumValueWithoutNameIsWrittenAsItsNumber) {
    Sample s;
    s.color = static_cast<Color>(3);
    EXPECT_NE(JsonConverter::ToJson(s).find("\"color\":\"3\""), std::string::npos);
}

TEST(JsonConverter, RecordWithoutFieldsIsAnEmptyObject) {
    EXPECT_EQ(JsonConverter::ToJson(Empty{}), "{}");
    EXPECT_EQ(JsonConverter::ToJson(std::vector<Empty>(2)), "[{},{}]");
}

// The two marks work independently: notWritten is still read as 20, and notRead is still written
// but keeps its 3 when the text says 30.
TEST(JsonConverter, MarkersLeaveFieldsOut) {
    EXPECT_EQ(JsonConverter::ToJson(Marked{}), "{\"written\":1,\"notRead\":3}");
    const auto read =
        JsonConverter::FromJson<Marked>("{\"written\":10,\"notWritten\":20,\"notRead\":30}");
    EXPECT_EQ(read->written, 10);
    EXPECT_EQ(read->notWritten, 20);
    EXPECT_EQ(read->notRead, 3);
}

// The result itself is empty, which differs from a record with default values; the blank after
// null is accepted.
TEST(JsonConverter, NullTextGivesNoValue) {
    EXPECT_FALSE(JsonConverter::FromJson<Sample>("null ").has_value());
}

TEST(JsonConverter, MissingKeysKeepConstructorValuesAndUnknownKeysAreIgnored) {
    const auto s = JsonConverter::FromJson<Sample>("{\"unknown\":[1,{}],\"text\":\"x\"}");
    EXPECT_EQ(s->text, "x");
    EXPECT_EQ(s->big, 0);
    EXPECT_EQ(s->nullableList, std::vector<int>{9});
    EXPECT_TRUE(s->inners.empty());
}

TEST(JsonConverter, AbsentNullAndEmptyListStayApart) {
    struct Case {
        const char* json;
        std::optional<std::vector<int>> expected;
    };
    // In the null case {} makes an optional without a value, whereas std::vector<int>{} in the
    // next one makes an optional that holds an empty list.
    for (const Case& c : {Case{"{}", std::vector<int>{9}}, Case{"{\"nullableList\":null}", {}},
                          Case{"{\"nullableList\":[]}", std::vector<int>{}},
                          Case{"{\"nullableList\":[1,2]}", std::vector<int>{1, 2}}}) {
        EXPECT_EQ(JsonConverter::FromJson<Sample>(c.json)->nullableList, c.expected) << c.json;
    }
}

// The named fields all default to zero or empty, so equality with a fresh Sample shows the result;
// nullableList is not in the text and keeps its 9.
TEST(JsonConverter, NullIntoPlainFieldsGivesTheirZeroValue) {
    const auto s = JsonConverter::FromJson<Sample>(
        "{\"text\":null,\"big\":null,\"color\":null,\"inners\":null,\"inner\":null,\"maybe\":"
        "null}");
    EXPECT_EQ(*s, Sample{});
}

// The order kept is that of the keys in the text, so b stays before a. An unknown enum key has a
// message of its own, different from the one for an unknown enum value.
TEST(JsonConverter, ReadsMapsInKeyOrderAndEnumKeysByName) {
    TestSupport::LogCapture logs;
    const auto s = JsonConverter::FromJson<Sample>("{\"byName\":{\"b\":1,\"a\":2}}");
    EXPECT_EQ(JsonConverter::ToJson(s->byName), "{\"b\":1,\"a\":2}");
    const auto c =
        JsonConverter::FromJson<ColorMap>("{\"byColor\":{\"blue\":\"x\",\"red\":\"y\"}}");
    EXPECT_EQ(*c->byColor.Find(Color::blue), "x");
    EXPECT_EQ(*c->byColor.Find(Color::red), "y");
    EXPECT_EQ(ErrorOf([] { JsonConverter::FromJson<ColorMap>("{\"byColor\":{\"pink\":\"x\"}}"); }),
              "json convert error : key is not a member name of the enum");
}

TEST(JsonConverter, TopLevelMap) {
    const auto map = JsonConverter::FromJson<OrderedMap<std::string, std::string>>(
        "{\"__temp__value__\":\"abc\"}");
    EXPECT_EQ(*map->Find("__temp__value__"), "abc");
}

struct ConvertCase {
    const char* name;
    std::string json;
    std::string expected;  // the field's value rewritten by the writer, or "!" + error text
};

void PrintTo(const ConvertCase& c, std::ostream* os) {
    *os << c.name;
}

class JsonConverterMapping : public testing::TestWithParam<ConvertCase> {};

// Reads the case into a Sample, writes it back and cuts out the one value. For {"tiny":2.5} the
// key is "tiny" with its quotes, and the text between the colon after it and the next comma or
// brace is 2.
TEST_P(JsonConverterMapping, ConvertsAsExpected) {
    const ConvertCase& c = GetParam();
    TestSupport::LogCapture logs;
    std::string actual;
    try {
        const auto s = JsonConverter::FromJson<Sample>(c.json);
        std::string full = JsonConverter::ToJson(*s);
        // The first key of the case is the field under test.
        const std::string key = c.json.substr(1, c.json.find(':') - 1);
        const auto at = full.find(key + ":");
        // Stops at the first comma or brace, so a case that succeeds must give a plain value that
        // contains neither.
        const auto end = full.find_first_of(",}", at + key.size() + 1);
        actual = full.substr(at + key.size() + 1, end - at - key.size() - 1);
    } catch (const JsonException& e) {
        // The leading "!" keeps an error apart from a written value.
        actual = std::string("!") + e.what();
    }
    EXPECT_EQ(actual, c.expected) << c.json;
}

// Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. The same
// fraction as text is refused. Range cases sit past their type's limit: -129 for int8, 4294967296
// = 2^32 for uint32, 9.3e18 against about 9.22e18 for int64, and 1e39 against about 3.4e38 for
// float. Texts convert to numbers, but numbers do not convert to texts, bools or enums.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonConverterMapping,
    testing::Values(
        ConvertCase{"IntegerFromText", "{\"unsigned32\":\"12\"}", "12"},
        ConvertCase{"IntegerFromTextWithSpaces", "{\"unsigned32\":\" 12 \"}", "12"},
        ConvertCase{"FractionRoundsDownToEven", "{\"tiny\":2.5}", "2"},
        ConvertCase{"FractionRoundsUpToEven", "{\"tiny\":3.5}", "4"},
        ConvertCase{"NegativeFractionToEven", "{\"tiny\":-2.5}", "-2"},
        ConvertCase{"FractionTextIntoInteger", "{\"tiny\":\"2.5\"}",
                    "!json convert error : text is not an integer"},
        ConvertCase{"BelowInt8", "{\"tiny\":-129}", "!json convert error : value out of range"},
        ConvertCase{"NegativeIntoUnsigned", "{\"unsigned32\":-1}",
                    "!json convert error : value out of range"},
        ConvertCase{"BeyondUnsigned32", "{\"unsigned32\":4294967296}",
                    "!json convert error : value out of range"},
        ConvertCase{"DoubleBeyondInt64", "{\"big\":9.3e18}",
                    "!json convert error : value out of range"},
        ConvertCase{"Int64Exact", "{\"big\":-9223372036854775807}", "-9223372036854775807"},
        ConvertCase{"Unsigned64FromText", "{\"unsigned64\":\"18446744073709551615\"}",
                    "\"18446744073709551615\""},
        ConvertCase{"Unsigned64InRange", "{\"unsigned64\":9223372036854775807}",
                    "9223372036854775807"},
        ConvertCase{"BoolIntoNumber", "{\"big\":true}",
                    "!json convert error : value is not a number"},
        ConvertCase{"IntegerIntoDouble", "{\"real\":12}", "12"},
        ConvertCase{"TextIntoDouble", "{\"real\":\"1e3\"}", "1000"},
        ConvertCase{"BeyondFloat", "{\"single\":1e39}", "!json convert error : value out of range"},
        ConvertCase{"NumberIntoText", "{\"text\":12}", "!json convert error : value is not a text"},
        ConvertCase{"NumberIntoBool", "{\"flag\":1}", "!json convert error : value is not a bool"},
        ConvertCase{"EnumByName", "{\"color\":\"green\"}", "\"green\""},
        ConvertCase{"EnumInOtherCase", "{\"color\":\"Green\"}",
                    "!json convert error : text is not a member name of the enum"},
        ConvertCase{"EnumByNumber", "{\"color\":1}", "!json convert error : value is not a text"},
        ConvertCase{"ObjectIntoList", "{\"inners\":{}}",
                    "!json convert error : value is not an array"},
        ConvertCase{"ListIntoRecord", "{\"inner\":[]}",
                    "!json convert error : value is not an object"}),
    [](const testing::TestParamInfo<ConvertCase>& info) { return std::string(info.param.name); });

// The inner field fails first and the error then passes through the field around it, so the log
// leads from count out to inners. The exact list also rules out extra lines.
TEST(JsonConverter, FailedFieldsAreLoggedInnermostFirst) {
    TestSupport::LogCapture logs;
    EXPECT_THROW(JsonConverter::FromJson<Sample>("{\"inners\":[{\"count\":\"x\"}]}"),
                 JsonException);
    EXPECT_EQ(logs.Texts(engine::LogType::Error),
              (std::vector<std::string>{"json parse error : target field name=count",
                                        "json parse error : target field name=inners"}));
}

TEST(JsonConverter, SuccessLogsNothing) {
    TestSupport::LogCapture logs;
    JsonConverter::FromJson<Sample>(JsonConverter::ToJson(Sample{}));
    EXPECT_TRUE(logs.lines.empty());
}

// An array in place of the outermost record is a format error, whereas ListIntoRecord above shows
// that a nested one is a conversion error.
TEST(JsonConverter, GrammarFaultsReachTheCaller) {
    EXPECT_EQ(ErrorOf([] { JsonConverter::FromJson<Sample>(""); }), "json format error");
    EXPECT_EQ(ErrorOf([] { JsonConverter::FromJson<Sample>("[]"); }), "json format error");
}

}  // namespace
}  // namespace Zavel::Common::Json
