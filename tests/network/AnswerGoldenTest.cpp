/*
 * Reads answer records from JSON text, writes them back and compares the two texts as plain
 * strings, so a key that is lost, renamed or moved fails the case. A template hides each record's
 * type behind a function from text to text, which lets one table hold cases for different types.
 * The table feeds a single parameterized test, and a row's name becomes part of its test's name.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "Common/Json/JsonConverter.h"
#include "Common/Network/Http/Protocol/AreaMapFuboTapResponse.h"
#include "Common/Network/Http/Protocol/Data/CharaCardExpGainItemLevel.h"
#include "Common/Network/Http/Protocol/Data/CharaCardExpGainItemRank.h"
#include "Common/Network/Http/Protocol/Data/CharaCardUsePointUpData.h"
#include "Common/Network/Http/Protocol/Data/CharaCollectionData.h"
#include "Common/Network/Http/Protocol/Data/LoginBonusInfoData.h"
#include "Common/Network/Http/Protocol/Data/MissionData.h"
#include "Common/Network/Http/Protocol/Data/PropSlotSetData.h"
#include "Common/Network/Http/Protocol/Data/StagecharaMassResVo.h"
#include "Common/Network/Http/Protocol/DeckEditNoticedSceneCardSlotUnlockedResponseData.h"
#include "Common/Network/Http/Protocol/FriendReplyBatchResponse.h"
#include "Common/Network/Http/Protocol/GemShopComplateResponse.h"
#include "Common/Network/Http/Protocol/PropChangeFavoriteResponse.h"
#include "Common/Network/Http/Protocol/PuzzleRetireGameRespone.h"
#include "Common/Network/Http/Protocol/RankingJoinResponse.h"

// Apart from the other answer records' tests: each record's round trip instantiates its whole
// conversion, and one unit holding them all compiled for minutes.
namespace Zavel::Common::Network::Http::Protocol {
namespace {

using Json::JsonConverter;

// A record read from its full written form writes that form back unchanged:
// every key present, spelled and ordered as on the wire.
struct GoldenCase {
    // Ends up in the test's name, so it has to be unique in the table and made of letters, digits
    // or underscores.
    const char* name;
    std::function<std::string(const std::string&)> readAndWrite;
    std::string json;
};
// GoogleTest finds this through the argument's namespace and prints the name in its messages;
// without it a case would be shown as raw bytes.
void PrintTo(const GoldenCase& c, std::ostream* os) {
    *os << c.name;
}
template <class T>
std::function<std::string(const std::string&)> Via() {
    return [](const std::string& json) {
        const auto record = JsonConverter::FromJson<T>(json);
        // A text that yields no record gives "null", which equals no row of the table, so the case
        // fails instead of reading an empty result.
        return record ? JsonConverter::ToJson(*record) : std::string("null");
    };
}

class AnswerGoldenTest : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(AnswerGoldenTest, ReadsAndWritesBackTheSameText) {
    EXPECT_EQ(GetParam().readAndWrite(GetParam().json), GetParam().json);
}

// The numbers sit where a narrower type would spoil them. 9007199254740993 is 2^53 + 1, which a
// double rounds to 9007199254740992; 8589934592 is 2^33; 9223372036854775807 and -2147483648 are
// ends of the 64-bit and 32-bit signed ranges. Null, an empty list and an empty text each have
// rows, as each must come back as itself and not be dropped. The rows hold no spaces and keep the
// records' key order, since the comparison is exact; a new row has to do the same.
const GoldenCase goldenCases[] = {
    {"PuzzleUsePointRewardIn64Bits", Via<Data::CharaCardUsePointUpData::RewardData>(),
     R"({"usePoint":9007199254740993,"itemData":null,"isNewOpenCharaStage":true})"},
    {"PuzzleRetireHasNoKeys", Via<PuzzleRetireGameRespone>(), "{}"},
    {"AreaMapFuboTapWithNullRewards", Via<AreaMapFuboTapResponse>(),
     R"({"status":"skit","charaCardId":"c1","charaCardNameMsgId":"m1","rewardDatas":null,)"
     R"("addUsePoint":5,"beforeUsePoint":-1,"afterUsePoint":9223372036854775807})"},
    {"CharaStageConditionTextsAnd64BitProgress", Via<Data::StagecharaMassMissionConditionResVo>(),
     R"({"conditionType":"chainQty","mastValue":"12","mastEasyValue":"6","value":8589934592})"},
    {"RankItemOwnKeyBeforeBase", Via<Data::CharaCardExpGainItemRank>(),
     R"({"isForAllChara":true,"item":null,"gainExp":40})"},
    {"LevelItemOnlyBaseKeys", Via<Data::CharaCardExpGainItemLevel>(),
     R"({"item":null,"gainExp":40})"},
    {"SlotUnlockStatesByName", Via<DeckEditNoticedSceneCardSlotUnlockedResponseData>(),
     R"({"slotNo":2,"isChanged":true,"beforeState":"just_unlocking",)"
     R"("afterState":"unlocked_notified"})"},
    {"PropSlotsEmptyAndNull", Via<Data::PropSlotSetData>(),
     R"({"charaId":"ch1","charaCardId":"c1","propSlots":[{"slotNo":1,"slotState":"locked",)"
     R"("unlockConditionText":"t","prop":null}]})"},
    {"PropFavoritesByNumberText", Via<PropChangeFavoriteResponse>(),
     R"({"propFavorite":{"9007199254740993":true,"2":false}})"},
    {"GemShopAnswersRefusedReceipts", Via<GemShopComplateResponse>(),
     R"({"resultDataList":[{"resultCode":"success","transactionId":"t1","productId":"p1"},)"
     R"({"resultCode":"illegal_receipt","transactionId":"t2","productId":"p1"}]})"},
    {"FriendReplyBatchRepeatsPlayers", Via<FriendReplyBatchResponse>(),
     R"({"responseCode":"warn_accept_part_of_request","userNoList":[3,-2147483648],)"
     R"("isAccept":true})"},
    {"MissionWithoutLimit", Via<Data::MissionData>(),
     R"({"missionId":9223372036854775807,"itemData":null,"detailsText":"d","targetValue":3,)"
     R"("progressValue":1,"orderNumber":2,"charaId":"","limitTime":null})"},
    {"RankingJoinHasNoKeys", Via<RankingJoinResponse>(), "{}"},
    {"LoginBonusesEmptyList", Via<Data::LoginBonusInfoData>(),
     R"({"loginBonusList":[],"continuousLoginDays":7})"},
    {"CollectionNeverDisplayed", Via<Data::CharaCollectionData>(),
     R"({"collectionId":"k1","nameMsgId":"n1","orderNum":1,"lastDisplayedDate":null,)"
     R"("hasNewCharaCard":true,"charaCardList":[]})"},
};
// Each row becomes a test called Answers/AnswerGoldenTest.ReadsAndWritesBackTheSameText/ followed
// by its name, which lets one row be run by a filter.
INSTANTIATE_TEST_SUITE_P(Answers, AnswerGoldenTest, ::testing::ValuesIn(goldenCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Zavel::Common::Network::Http::Protocol
