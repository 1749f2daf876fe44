// One written answer per feature's records, kept as a file: read into its record and written
// back, it gives the same text, so key spellings, key order, enums by name, null against empty
// lists and 64-bit values all survive the trip.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "Common/Json/JsonConverter.h"
#include "Common/Network/Http/Protocol/AreaMapInfoResponse.h"
#include "Common/Network/Http/Protocol/CollectionMenuInfoResponse.h"
#include "Common/Network/Http/Protocol/DeckEditDeckChangeNameResponseData.h"
#include "Common/Network/Http/Protocol/FriendSearchResponse.h"
#include "Common/Network/Http/Protocol/PresentBoxReceivePresentResponse.h"
#include "Common/Network/Http/Protocol/PropEnhanceResponse.h"
#include "Common/Network/Http/Protocol/PuzzleStartGameRespone.h"
#include "Common/Network/Http/Protocol/StagecharaStageInfoResponse.h"
#include "Common/Network/WebSocket/Protocol/PuzzleInfoReceiveProtocol.h"
#include "engine/storage/files.h"

namespace Zavel::Common::Network::Http::Protocol {
namespace {

using Json::JsonConverter;

// The fixture's text without the layout: whitespace outside strings dropped.
std::string Compact(const std::string& text) {
    std::string out;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            escaped = !escaped && c == '\\';
            inString = escaped || c != '"';
        } else if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
            // Layout is dropped and spaces in a string stay: `{ "a": "b c" }` becomes `{"a":"b
            // c"}`.
            continue;
        } else {
            inString = c == '"';
        }
        out.push_back(c);
    }
    return out;
}

// One row of the suite. The function hides the record's type, so that rows for different records
// fit in one array.
struct FixtureCase {
    const char* record;
    std::function<std::string(const std::string&)> readAndWrite;
};
// Lets gtest print the record's name on failure in place of the struct's bytes.
void PrintTo(const FixtureCase& c, std::ostream* os) {
    *os << c.record;
}
template <class T>
std::function<std::string(const std::string&)> Via() {
    return [](const std::string& json) {
        const auto record = JsonConverter::FromJson<T>(json);
        // A read that gives no record becomes the text `null`, so the case fails on the comparison
        // with its file and nothing empty is dereferenced.
        return record ? JsonConverter::ToJson(*record) : std::string("null");
    };
}

class RecordFixtureTest : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(RecordFixtureTest, ReadsAndWritesBackItsFile) {
    // `golden` is a sibling of the data directory. The macro's path needs to come without a
    // trailing slash, since `parent_path` would then strip just the slash.
    const auto path = std::filesystem::path(ZAVEL_TEST_DATA_DIR).parent_path() / "golden" /
                      (std::string(GetParam().record) + ".json");
    const auto text = engine::ReadAllText(path);
    // A missing file ends the test here, with the path printed, before `*text` is read.
    ASSERT_TRUE(text) << path;
    const std::string golden = Compact(*text);
    // The comparison is of text and not of values, so a golden file must hold its keys in the
    // order the record writes them, with its null fields spelled out.
    EXPECT_EQ(GetParam().readAndWrite(golden), golden);
}

// Adding a record takes a row here and a file of the same name under `golden`. The name also
// becomes the test's suffix, so it may hold just letters, digits and underscores and must not
// repeat.
const FixtureCase fixtureCases[] = {
    {"PuzzleStartGameRespone", Via<PuzzleStartGameRespone>()},
    {"AreaMapInfoResponse", Via<AreaMapInfoResponse>()},
    {"StagecharaStageInfoResponse", Via<StagecharaStageInfoResponse>()},
    {"DeckEditDeckChangeNameResponseData", Via<DeckEditDeckChangeNameResponseData>()},
    {"PropEnhanceResponse", Via<PropEnhanceResponse>()},
    {"PresentBoxReceivePresentResponse", Via<PresentBoxReceivePresentResponse>()},
    {"FriendSearchResponse", Via<FriendSearchResponse>()},
    {"CollectionMenuInfoResponse", Via<CollectionMenuInfoResponse>()},
};
INSTANTIATE_TEST_SUITE_P(Features, RecordFixtureTest, ::testing::ValuesIn(fixtureCases),
                         [](const auto& info) { return std::string(info.param.record); });

// A number that does not fit its field fails the whole record instead of wrapping.
TEST(RecordNumbers, OutOfRangeOnEitherSideIsAnError) {
    // 2^63, one above the highest signed 64-bit value; the next case is one below the lowest.
    EXPECT_ANY_THROW(JsonConverter::FromJson<PropEnhanceResponse>(
        R"({"consumePropSeqs":[9223372036854775808]})"));
    EXPECT_ANY_THROW(JsonConverter::FromJson<PropEnhanceResponse>(
        R"({"consumePropSeqs":[-9223372036854775809]})"));
    // One below INT32_MIN, which a silent wrap would turn into 2147483647.
    EXPECT_ANY_THROW(
        JsonConverter::FromJson<StagecharaStageInfoResponse>(R"({"currentDeckNo":-2147483649})"));
    // 2^64, one more than even an unsigned 64-bit number holds; a wrap would give 0.
    EXPECT_ANY_THROW(JsonConverter::FromJson<WebSocket::Protocol::PuzzleInfoReceiveProtocol>(
        R"({"totalScore":18446744073709551616})"));
    const auto edge = JsonConverter::FromJson<PropEnhanceResponse>(
        R"({"consumePropSeqs":[-9223372036854775808,9223372036854775807]})");
    // Both the record and its list must exist before `front` and `back` are used.
    ASSERT_TRUE(edge && edge->consumePropSeqs);
    EXPECT_EQ(edge->consumePropSeqs->front(), INT64_MIN);
    EXPECT_EQ(edge->consumePropSeqs->back(), INT64_MAX);
}

}  // namespace
}  // namespace Zavel::Common::Network::Http::Protocol
