// The area map's and the stage map's answers: what they refuse and what they keep apart.
#include <gtest/gtest.h>

#include "AnswerRefused.h"
#include "Common/Json/JsonConverter.h"
#include "Common/Network/Http/Protocol/AreaMapInfoResponse.h"
#include "Common/Network/Http/Protocol/StageMapInfoResponse.h"

namespace Zavel::Common::Network::Http::Protocol {
namespace {

using Json::JsonConverter;

const RefusedCase mapRefusedCases[] = {
    {"StageOfUnknownType",
     [] {
         JsonConverter::FromJson<StageMapInfoResponse>(
             R"({"stageDataList":[{"stageMaster":{"stageType":"Boss"}}]})");
     }},
};
INSTANTIATE_TEST_SUITE_P(Maps, AnswerRefusedTest, ::testing::ValuesIn(mapRefusedCases),
                         RefusedCaseName);

TEST(AreaMapRecords, AbsentNullAndEmptyListsStayApart) {
    const auto absent = JsonConverter::FromJson<AreaMapInfoResponse>("{}");
    ASSERT_TRUE(absent && absent->fuboList && absent->buildingList);
    EXPECT_TRUE(absent->fuboList->empty());
    EXPECT_FALSE(absent->informationList);
    EXPECT_FALSE(absent->loginBonusInfo);

    const auto null = JsonConverter::FromJson<AreaMapInfoResponse>(
        R"({"fuboList":null,"informationList":[],"loginBonusInfo":{"continuousLoginDays":2}})");
    ASSERT_TRUE(null);
    EXPECT_FALSE(null->fuboList);
    ASSERT_TRUE(null->informationList);
    EXPECT_TRUE(null->informationList->empty());
    ASSERT_TRUE(null->loginBonusInfo && null->loginBonusInfo->loginBonusList);
    EXPECT_TRUE(null->loginBonusInfo->loginBonusList->empty());

    const auto map = JsonConverter::FromJson<StageMapInfoResponse>("{}");
    ASSERT_TRUE(map && map->clearEffectExplanationDataList);
    EXPECT_TRUE(map->clearEffectExplanationDataList->empty());
    EXPECT_FALSE(map->clearEffectSoundDataList);
}

}  // namespace
}  // namespace Zavel::Common::Network::Http::Protocol
