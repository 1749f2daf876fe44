// The play's and the maps' records against their golden files, and their numbers' bounds.
#include <gtest/gtest.h>

#include <cstdint>

#include "Common/Network/Http/Protocol/AreaMapInfoResponse.h"
#include "Common/Network/Http/Protocol/PuzzleStartGameRespone.h"
#include "Common/Network/Http/Protocol/StagecharaStageInfoResponse.h"
#include "Common/Network/WebSocket/Protocol/PuzzleInfoReceiveProtocol.h"
#include "RecordFixture.h"

namespace Zavel::Common::Network::Http::Protocol {
namespace {

using Json::JsonConverter;

const FixtureCase playCases[] = {
    {"PuzzleStartGameRespone", Via<PuzzleStartGameRespone>()},
    {"AreaMapInfoResponse", Via<AreaMapInfoResponse>()},
    {"StagecharaStageInfoResponse", Via<StagecharaStageInfoResponse>()},
};
INSTANTIATE_TEST_SUITE_P(Play, RecordFixtureTest, ::testing::ValuesIn(playCases), FixtureCaseName);

// A number that does not fit its field fails the whole record instead of wrapping.
TEST(RecordNumbers, OutOfRangeOnEitherSideIsAnError) {
    EXPECT_ANY_THROW(
        JsonConverter::FromJson<StagecharaStageInfoResponse>(R"({"currentDeckNo":-2147483649})"));
    EXPECT_ANY_THROW(JsonConverter::FromJson<WebSocket::Protocol::PuzzleInfoReceiveProtocol>(
        R"({"totalScore":18446744073709551616})"));
}

}  // namespace
}  // namespace Zavel::Common::Network::Http::Protocol
