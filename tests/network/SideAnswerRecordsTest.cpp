// The character stage's, the missions', the profiles' and the decks' answers: what they
// refuse and what they keep apart.
#include <gtest/gtest.h>

#include "AnswerRefused.h"
#include "Common/Json/JsonConverter.h"
#include "Common/Network/Http/Protocol/Data/HighScorePlayData.h"
#include "Common/Network/Http/Protocol/DeckEditDeckChangePropItemRequestData.h"
#include "Common/Network/Http/Protocol/MissionListAllResponse.h"
#include "Common/Network/Http/Protocol/StagecharaLoadStageResponse.h"

namespace Zavel::Common::Network::Http::Protocol {
namespace {

using Json::JsonConverter;

// Each row pairs a name with a parse that must be refused. GoogleTest needs the names that
// RefusedCaseName yields to be unique and made of letters, digits and underscores.
const RefusedCase sideRefusedCases[] = {
    {"SquareConditionOfUnknownName",
     [] {
         // The key differs from the accepted one in spelling alone: the test below reads
         // "chainQty" without trouble.
         JsonConverter::FromJson<StagecharaLoadStageResponse>(
             R"({"massResVoMap":{"m1":{"massMissionConditionResVoMap":{"chain_qty":{}}}}})");
     }},
    {"MissionCodeOfNumber",
     [] { JsonConverter::FromJson<MissionListAllResponse>(R"({"resultCode":1})"); }},
};
// Runs the shared AnswerRefusedTest over the table above; a row added there becomes a further
// test.
INSTANTIATE_TEST_SUITE_P(Side, AnswerRefusedTest, ::testing::ValuesIn(sideRefusedCases),
                         RefusedCaseName);

// The value is 2 to the power of 33, so it would not fit a 32-bit field. The JSON key is text, but
// the lookup goes by the enum value.
TEST(CharaStageRecords, SquareConditionsKeyedByConditionName) {
    const auto stage = JsonConverter::FromJson<StagecharaLoadStageResponse>(
        R"({"massResVoMap":{"m1":{"missionId":"mission_chain","stateType":"waitTap",)"
        R"("massMissionConditionResVoMap":{"chainQty":{"value":8589934592}}}}})");
    ASSERT_TRUE(stage && stage->massResVoMap);
    const auto* square = stage->massResVoMap->Find("m1");
    ASSERT_TRUE(square);
    EXPECT_EQ(square->stateType, Data::MassStateType::waitTap);
    ASSERT_TRUE(square->massMissionConditionResVoMap);
    const auto* chain =
        square->massMissionConditionResVoMap->Find(Data::MissionConditionType::chainQty);
    ASSERT_TRUE(chain);
    EXPECT_EQ(chain->value, 8589934592);
}

// 3.5 has an exact float form, so a difference here means the fraction was lost in reading.
TEST(ProfileRecords, FractionalAverageSize) {
    const auto play = JsonConverter::FromJson<Data::HighScorePlayData>(
        R"({"eraseFuboList":[{"averageSize":3.5}]})");
    ASSERT_TRUE(play && play->eraseFuboList);
    EXPECT_FLOAT_EQ(play->eraseFuboList->at(0).averageSize, 3.5f);
}

// The address can still be built; it is writing the body that throws. The kind of exception is
// left open.
TEST(DeckRecords, NumberKeyedPropItemsCannotBeWritten) {
    DeckEditDeckChangePropItemRequestData request;
    request.propItems.Set(1, "p1");
    EXPECT_EQ(request.GetUrl(), "deckEdit/deck/changePropItem");
    EXPECT_ANY_THROW(JsonConverter::ToJson(request));
}

}  // namespace
}  // namespace Zavel::Common::Network::Http::Protocol
