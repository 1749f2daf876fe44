#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "Common/Json/JsonConverter.h"
#include "Common/Network/Http/Protocol/AreaMapInfoResponse.h"
#include "Common/Network/Http/Protocol/Data/CharaCardUsePointUpData.h"
#include "Common/Network/Http/Protocol/Data/HighScorePlayData.h"
#include "Common/Network/Http/Protocol/DeckEditDeckChangePropItemRequestData.h"
#include "Common/Network/Http/Protocol/MissionListAllResponse.h"
#include "Common/Network/Http/Protocol/PuzzleFinishGameResponse.h"
#include "Common/Network/Http/Protocol/StageMapInfoResponse.h"
#include "Common/Network/Http/Protocol/StagecharaLoadStageResponse.h"

namespace Zavel::Common::Network::Http::Protocol {
namespace {

using Json::JsonConverter;

// A text that does not fit its record fails the whole answer.
struct RefusedCase {
    const char* name;
    std::function<void()> read;
};
void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}
class AnswerRefusedTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(AnswerRefusedTest, Throws) {
    EXPECT_ANY_THROW(GetParam().read());
}

const RefusedCase refusedCases[] = {
    {"GainOfUnknownSource",
     [] {
         JsonConverter::FromJson<PuzzleFinishGameResponse>(
             R"({"charaCardUsePointUpData":{"usePointGainDetatils":{"Puzzle_stage_cleaerd":1}}})");
     }},
    {"IntBeyond32Bits",
     [] { JsonConverter::FromJson<PuzzleFinishGameResponse>(R"({"getCoinCount":2147483648})"); }},
    {"LongBeyond64Bits",
     [] { JsonConverter::FromJson<PuzzleFinishGameResponse>(R"({"score":9223372036854775808})"); }},
    {"SquareConditionOfUnknownName",
     [] {
         JsonConverter::FromJson<StagecharaLoadStageResponse>(
             R"({"massResVoMap":{"m1":{"massMissionConditionResVoMap":{"chain_qty":{}}}}})");
     }},
    {"StageOfUnknownType",
     [] {
         JsonConverter::FromJson<StageMapInfoResponse>(
             R"({"stageDataList":[{"stageMaster":{"stageType":"Boss"}}]})");
     }},
    {"MissionCodeOfNumber",
     [] { JsonConverter::FromJson<MissionListAllResponse>(R"({"resultCode":1})"); }},
};
INSTANTIATE_TEST_SUITE_P(Answers, AnswerRefusedTest, ::testing::ValuesIn(refusedCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PuzzleRecords, FinishWithoutLevelUpKeepsItNull) {
    const auto finish = JsonConverter::FromJson<PuzzleFinishGameResponse>(
        R"({"score":5000000000,"playerLevelupRewardData":null,"dropItemList":[],)"
        R"("playDt":"2027-01-01T00:00:00+09:00"})");
    ASSERT_TRUE(finish);
    EXPECT_EQ(finish->score, 5000000000);
    EXPECT_FALSE(finish->playerLevelupRewardData);
    ASSERT_TRUE(finish->dropItemList);
    EXPECT_TRUE(finish->dropItemList->empty());
    EXPECT_FALSE(finish->partyMemberList);
    ASSERT_TRUE(finish->playDt);
    EXPECT_EQ(finish->playDt->UnixMilliseconds(), 1798729200000);
}

// Enum-keyed maps are read by member name; the writer takes text keys only, and
// no answer is ever written.
TEST(PuzzleRecords, UsePointGainsKeyedBySourceName) {
    const auto gain = JsonConverter::FromJson<Data::CharaCardUsePointUpData>(
        R"({"frameType":"rank_high","fromUsePoint":4294967296,"toUsePoint":9007199254740993,)"
        R"("usePointGainDetatils":{"puzzle_stage_cleaerd":3,"areamap_fubo_tapped":1}})");
    ASSERT_TRUE(gain && gain->usePointGainDetatils);
    using DetailType = Data::CharaCardUsePointUpData::DetailType;
    EXPECT_EQ(gain->frameType, Data::CharaCardFrameGrade::rank_high);
    EXPECT_EQ(gain->fromUsePoint, std::int64_t{1} << 32);
    EXPECT_EQ(gain->toUsePoint, 9007199254740993);
    ASSERT_TRUE(gain->usePointGainDetatils->Find(DetailType::puzzle_stage_cleaerd));
    EXPECT_EQ(*gain->usePointGainDetatils->Find(DetailType::puzzle_stage_cleaerd), 3);
    EXPECT_TRUE(gain->usePointGainDetatils->Find(DetailType::areamap_fubo_tapped));
    EXPECT_EQ(gain->usePointGainDetatils->size(), 2u);
    EXPECT_FALSE(gain->rewardDatas);
}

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

TEST(ProfileRecords, FractionalAverageSize) {
    const auto play = JsonConverter::FromJson<Data::HighScorePlayData>(
        R"({"eraseFuboList":[{"averageSize":3.5}]})");
    ASSERT_TRUE(play && play->eraseFuboList);
    EXPECT_FLOAT_EQ(play->eraseFuboList->at(0).averageSize, 3.5f);
}

TEST(DeckRecords, NumberKeyedPropItemsCannotBeWritten) {
    DeckEditDeckChangePropItemRequestData request;
    request.propItems.Set(1, "p1");
    EXPECT_EQ(request.GetUrl(), "deckEdit/deck/changePropItem");
    EXPECT_ANY_THROW(JsonConverter::ToJson(request));
}

}  // namespace
}  // namespace Zavel::Common::Network::Http::Protocol
