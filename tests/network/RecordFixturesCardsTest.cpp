// The cards', rewards' and friends' records against their golden files, and 64-bit bounds.
#include <gtest/gtest.h>

#include <cstdint>

#include "Common/Network/Http/Protocol/CollectionMenuInfoResponse.h"
#include "Common/Network/Http/Protocol/DeckEditDeckChangeNameResponseData.h"
#include "Common/Network/Http/Protocol/FriendSearchResponse.h"
#include "Common/Network/Http/Protocol/PresentBoxReceivePresentResponse.h"
#include "Common/Network/Http/Protocol/PropEnhanceResponse.h"
#include "RecordFixture.h"

namespace Zavel::Common::Network::Http::Protocol {
namespace {

using Json::JsonConverter;

// A name serves as the golden file's stem, the test's suffix and the text printed on failure. It
// must therefore match a file, be unique in the list and hold just letters, digits or underscores.
const FixtureCase cardCases[] = {
    {"DeckEditDeckChangeNameResponseData", Via<DeckEditDeckChangeNameResponseData>()},
    {"PropEnhanceResponse", Via<PropEnhanceResponse>()},
    {"PresentBoxReceivePresentResponse", Via<PresentBoxReceivePresentResponse>()},
    {"FriendSearchResponse", Via<FriendSearchResponse>()},
    {"CollectionMenuInfoResponse", Via<CollectionMenuInfoResponse>()},
};
// The test body is in RecordFixture.cpp. The prefix `Cards` keeps these tests apart from the
// `Play` ones, which instantiate the same fixture.
INSTANTIATE_TEST_SUITE_P(Cards, RecordFixtureTest, ::testing::ValuesIn(cardCases), FixtureCaseName);

// A 64-bit number one past either end fails the whole record; the ends themselves are kept.
TEST(RecordLongNumbers, OutOfRangeOnEitherSideIsAnError) {
    // This is 2^63, and INT64_MAX is 2^63 - 1.
    EXPECT_ANY_THROW(JsonConverter::FromJson<PropEnhanceResponse>(
        R"({"consumePropSeqs":[9223372036854775808]})"));
    EXPECT_ANY_THROW(JsonConverter::FromJson<PropEnhanceResponse>(
        R"({"consumePropSeqs":[-9223372036854775809]})"));
    const auto edge = JsonConverter::FromJson<PropEnhanceResponse>(
        R"({"consumePropSeqs":[-9223372036854775808,9223372036854775807]})");
    // Stops the test before the lines below would dereference a missing record or a null list.
    ASSERT_TRUE(edge && edge->consumePropSeqs);
    // Reading through a double would round the upper end to 2^63, so exact equality matters.
    EXPECT_EQ(edge->consumePropSeqs->front(), INT64_MIN);
    EXPECT_EQ(edge->consumePropSeqs->back(), INT64_MAX);
}

}  // namespace
}  // namespace Zavel::Common::Network::Http::Protocol
