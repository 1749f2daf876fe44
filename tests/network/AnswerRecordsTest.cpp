// The play's answers: what they refuse and what they keep apart.
#include <gtest/gtest.h>

#include <cstdint>

#include "AnswerRefused.h"
#include "Common/Json/JsonConverter.h"
#include "Common/Network/Http/Protocol/Data/CharaCardUsePointUpData.h"
#include "Common/Network/Http/Protocol/PuzzleFinishGameResponse.h"

namespace Zavel::Common::Network::Http::Protocol {
namespace {

using Json::JsonConverter;

// Keys may be absent from this record, as the test below shows, so a throw comes from the one
// value each row gives. 2147483648 and 9223372036854775808 are each one above the largest signed
// 32-bit and 64-bit number.
const RefusedCase playRefusedCases[] = {
    {"GainOfUnknownSource",
     [] {
         // Differs from the member puzzle_stage_cleaerd only in its capital P, so names are
         // matched by case.
         JsonConverter::FromJson<PuzzleFinishGameResponse>(
             R"({"charaCardUsePointUpData":{"usePointGainDetatils":{"Puzzle_stage_cleaerd":1}}})");
     }},
    {"IntBeyond32Bits",
     [] { JsonConverter::FromJson<PuzzleFinishGameResponse>(R"({"getCoinCount":2147483648})"); }},
    {"LongBeyond64Bits",
     [] { JsonConverter::FromJson<PuzzleFinishGameResponse>(R"({"score":9223372036854775808})"); }},
};
// The test body lives with AnswerRefusedTest; the prefix tells these rows from those another unit
// adds to the same suite.
INSTANTIATE_TEST_SUITE_P(Play, AnswerRefusedTest, ::testing::ValuesIn(playRefusedCases),
                         RefusedCaseName);

TEST(PuzzleRecords, FinishWithoutLevelUpKeepsItNull) {
    const auto finish = JsonConverter::FromJson<PuzzleFinishGameResponse>(
        R"({"score":5000000000,"playerLevelupRewardData":null,"dropItemList":[],)"
        R"("playDt":"2027-01-01T00:00:00+09:00"})");
    ASSERT_TRUE(finish);
    EXPECT_EQ(finish->score, 5000000000);
    // A null value here and the absent partyMemberList below both read as no value, while [] gives
    // a list that exists and has no items.
    EXPECT_FALSE(finish->playerLevelupRewardData);
    ASSERT_TRUE(finish->dropItemList);
    EXPECT_TRUE(finish->dropItemList->empty());
    EXPECT_FALSE(finish->partyMemberList);
    ASSERT_TRUE(finish->playDt);
    // Midnight at +09:00 is 15:00 UTC on 31 December 2026, so the offset is applied: 1798761600
    // seconds for midnight UTC less 32400.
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
    // 2^53 + 1, which would come back as 9007199254740992 if read through a double.
    EXPECT_EQ(gain->toUsePoint, 9007199254740993);
    ASSERT_TRUE(gain->usePointGainDetatils->Find(DetailType::puzzle_stage_cleaerd));
    EXPECT_EQ(*gain->usePointGainDetatils->Find(DetailType::puzzle_stage_cleaerd), 3);
    EXPECT_TRUE(gain->usePointGainDetatils->Find(DetailType::areamap_fubo_tapped));
    EXPECT_EQ(gain->usePointGainDetatils->size(), 2u);
    EXPECT_FALSE(gain->rewardDatas);
}

}  // namespace
}  // namespace Zavel::Common::Network::Http::Protocol
