/*
 * Checks that the shared protocol and master records survive JSON in both directions with their
 * wire names, key order and number precision intact. A table of cases pairs a JSON text with a
 * round trip for one record type, and a single parameterized test compares the text before and
 * after. The plain tests that follow cover what a round trip of full records can't show: missing
 * keys, keys read out of order, enum-keyed maps, the marker of the last growth row, and the
 * integers behind enum names.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <string>

#include "Common/Json/JsonConverter.h"
#include "Common/Master/Data/BossMaster.h"
#include "Common/Master/Data/MidBossMaster.h"
#include "Common/Master/Data/SeriesPartChapterMaster.h"
#include "Common/Master/Data/SeriesPartMaster.h"
#include "Common/Master/Data/StageChallengeMaster.h"
#include "Common/Master/Data/StageMaster.h"
#include "Common/Master/Data/StagemapMasterData.h"
#include "Common/Master/Data/StagemapStageClearEffectExplanationMaster.h"
#include "Common/Master/Data/StagemapStageClearEffectSoundMaster.h"
#include "Common/Master/Data/UnlockMaster.h"
#include "Common/Network/Http/Protocol/Data/CharaCardLevelGrowthDefineData.h"
#include "Common/Network/Http/Protocol/Data/CharaCardVoiceType.h"
#include "Common/Network/Http/Protocol/Data/CharacterMasterData.h"
#include "Common/Network/Http/Protocol/Data/DisplayFuboCurrency.h"
#include "Common/Network/Http/Protocol/Data/DisplayItemDatas.h"
#include "Common/Network/Http/Protocol/Data/ExpData.h"
#include "Common/Network/Http/Protocol/Data/FooterMenuData.h"
#include "Common/Network/Http/Protocol/Data/GotItemData.h"
#include "Common/Network/Http/Protocol/Data/GrowthData.h"
#include "Common/Network/Http/Protocol/Data/GrowthEntityData.h"
#include "Common/Network/Http/Protocol/Data/IntroductionProgress.h"
#include "Common/Network/Http/Protocol/Data/LevelData.h"
#include "Common/Network/Http/Protocol/Data/MaintenanceInfo.h"
#include "Common/Network/Http/Protocol/Data/RankingCharaRankData.h"
#include "Common/Network/Http/Protocol/Data/SeriesPartChapterData.h"
#include "Common/Network/Http/Protocol/Data/SizeData.h"
#include "Common/Network/Http/Protocol/Data/TipsData.h"
#include "Common/Network/Http/Protocol/Data/TutorialAdviceId.h"
#include "Common/Network/Http/Protocol/Data/UnlockData.h"
#include "Common/Network/Http/Protocol/Data/UserItem.h"

namespace Zavel::Common::Network::Http::Protocol::Data {
namespace {

using Json::JsonConverter;
namespace Master = Zavel::Common::Master::Data;

// Reads json as a T and writes that object out again. Whatever T doesn't read, or reads into a
// narrower type, is therefore missing or changed in the result.
template <class T>
std::string RoundTrip(const std::string& json) {
    // The result of FromJson is dereferenced at once, so json has to be a text that parses as T.
    return JsonConverter::ToJson(*JsonConverter::FromJson<T>(json));
}

// One row of the table. The record type appears only inside roundTrip, which lets rows for
// unrelated types share one parameter type.
struct RecordCase {
    // Also becomes the suffix of the test's name, so it must be unique in the table and use only
    // characters GoogleTest allows there: letters, digits and underscores.
    const char* name;
    // Every key with a value other than the default, in the order on the wire.
    std::string json;
    // Holds an instance of RoundTrip, for example RoundTrip<ItemData>, and its type has to match
    // the keys in json.
    std::function<std::string(const std::string&)> roundTrip;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name on failure.
// Without it the parameter would be printed as raw bytes.
void PrintTo(const RecordCase& c, std::ostream* os) {
    *os << c.name;
}

class SharedRecords : public testing::TestWithParam<RecordCase> {};

TEST_P(SharedRecords, RoundTripKeepsEveryKeyInOrder) {
    // Compares the whole text, so a lost key, a swapped pair of keys or a number written in
    // another form fails. A default value would hide a key that is never read, which is why the
    // rows avoid defaults.
    EXPECT_EQ(GetParam().roundTrip(GetParam().json), GetParam().json);
}

// In this raw string the \n stays a backslash and an n, which is JSON's escape for a line break.
// Reading turns it into a real line break, and writing has to escape it again for the texts to
// match.
const std::string kItem =
    R"({"itemType":"puzzle_item","itemId":"i1","qty":3,"name":"n","description":"d\n2",)"
    R"("orderNum":-4,"iconParam":"p"})";
// The item without its outer braces, so that its keys can be spliced into a larger object. It is
// built from kItem, so it must stay below it: globals in one source file are initialised from top
// to bottom.
const std::string kItemKeys = kItem.substr(1, kItem.size() - 2);
// Two whole items under "free" and "paid". DisplayFuboCurrency nests this pair twice and so
// carries four items; DisplayItemDatas adds the heart item and carries five.
const std::string kPair = R"({"free":)" + kItem + R"(,"paid":)" + kItem + "}";

// Several values are picked for their edges. 9007199254740993 is 2^53 + 1, which a double can't
// hold, so a detour through floating point would return 9007199254740992. The rank
// -9223372036854775808 is the smallest 64-bit integer. The information's content is JSON inside a
// string, whose quotes must come back escaped. GotItemData and CharaCardLevelGrowthDefineData
// write their own key ahead of the keys they share with the simpler record. "skil_sum" is the
// spelling on the wire and has to stay as it is.
INSTANTIATE_TEST_SUITE_P(
    Cases, SharedRecords,
    testing::Values(
        RecordCase{"ItemData", kItem, RoundTrip<ItemData>},
        RecordCase{"GotItemData", R"({"gotQty":2,)" + kItemKeys + "}", RoundTrip<GotItemData>},
        RecordCase{"UserItem", R"({"userNo":7,"itemId":"x","qty":1})", RoundTrip<UserItem>},
        RecordCase{"ExpData", R"({"exp":9007199254740993,"percentageToNext":50})",
                   RoundTrip<ExpData>},
        RecordCase{"LevelData", R"({"current":1,"limit":2,"max":3})", RoundTrip<LevelData>},
        RecordCase{"SizeData", R"({"size":5,"qty":6})", RoundTrip<SizeData>},
        RecordCase{"GrowthDefineData",
                   R"({"growthId":"g","level":2,"startExp":100,"needExpToNext":-1})",
                   RoundTrip<GrowthDefineData>},
        RecordCase{"CharaCardLevelGrowthDefineData",
                   R"({"gainScore":9,"growthId":"g","level":2,"startExp":100,"needExpToNext":0})",
                   RoundTrip<CharaCardLevelGrowthDefineData>},
        RecordCase{
            "GrowthData",
            R"({"from":{"rank":1,"exp":2,"expPercentage":3,"usePointLimit":4},)"
            R"("to":{"rank":5,"exp":6,"expPercentage":7,"usePointLimit":8},"isRankMax":true})",
            RoundTrip<GrowthData>},
        RecordCase{"InformationData",
                   R"({"informationId":"n1","title":"t","content":"[{\"type\":\"text\"}]",)"
                   R"("bannerImgId":"b","bannerOrderNum":1,"isPopup":true,)"
                   R"("publishDt":"2024-04-01T03:04:05.000Z","isNew":true})",
                   RoundTrip<InformationData>},
        RecordCase{"MaintenanceInfo",
                   R"({"startDt":"2024-04-01T00:00:00.000Z","endDt":"2024-04-02T00:00:00.000Z",)"
                   R"("dialogText":"m"})",
                   RoundTrip<MaintenanceInfo>},
        RecordCase{"GrowthEntityData",
                   R"({"rank":2,"exp":9007199254740993,"expPercentage":40,"usePointLimit":5})",
                   RoundTrip<GrowthEntityData>},
        RecordCase{"UnlockData", R"({"isUnlocked":true,"unlockedMsg":"m"})", RoundTrip<UnlockData>},
        RecordCase{"RankingCharaRankData",
                   R"({"rankingCharaGroupId":"g","rank":-9223372036854775808})",
                   RoundTrip<RankingCharaRankData>},
        RecordCase{"FuboCurrencyPair", kPair, RoundTrip<FuboCurrencyPair>},
        RecordCase{"DisplayFuboCurrency", R"({"coin":)" + kPair + R"(,"gem":)" + kPair + "}",
                   RoundTrip<DisplayFuboCurrency>},
        RecordCase{"TipsData", R"({"tipsId":"t","tipsMsgId":"m"})", RoundTrip<TipsData>},
        RecordCase{"DisplayItemDatas",
                   R"({"heart":)" + kItem + R"(,"fuboCurrency":{"coin":)" + kPair + R"(,"gem":)" +
                       kPair + "}}",
                   RoundTrip<DisplayItemDatas>},
        RecordCase{"CharacterMasterData", R"({"charaId":"c","charaNameMsgId":"m","orderNumber":2})",
                   RoundTrip<CharacterMasterData>},
        RecordCase{
            "SeriesPartChapterData",
            R"({"partId":"p","chapterId":"c","partTitleMsgId":"pm","chapterTitleMsgId":"cm"})",
            RoundTrip<SeriesPartChapterData>},
        RecordCase{"StageMaster",
                   R"({"stagemapId":"m","stageId":"s","stageNameMsgId":"n","stageType":"viewer",)"
                   R"("orderNum":1,"puzzleSecond":60,"puzzleFuboNum":2,"puzzleFuboLotteryId":"f",)"
                   R"("puzzleChestSecond":3,"puzzleChestLotteryId":"c",)"
                   R"("openType":"stage_score_get_total","openParameter":"o"})",
                   RoundTrip<Master::StageMaster>},
        RecordCase{"StageChallengeMaster",
                   R"({"stagemapId":"m","stageId":"s","challengeType":"star","challengeNo":2,)"
                   R"("challengeName":"c","conditionType":"skil_sum","conditionData":"5"})",
                   RoundTrip<Master::StageChallengeMaster>},
        RecordCase{"BossMaster",
                   R"({"bossId":"b","name":"n","hp":1,"appearSec":2,"reappearSec":3,)"
                   R"("initSize":4,"maxSize":5,"bonusSize":6,"score":7})",
                   RoundTrip<Master::BossMaster>},
        RecordCase{"MidBossMaster", R"({"midBossId":"b","name":"n","conditionData":"c"})",
                   RoundTrip<Master::MidBossMaster>},
        RecordCase{"SeriesPartMaster", R"({"partId":"p","partTitleMsgId":"t","orderNum":1})",
                   RoundTrip<Master::SeriesPartMaster>},
        RecordCase{"SeriesPartChapterMaster",
                   R"({"chapterId":"c","partId":"p","chapterTitleMsgId":"t","orderNum":1})",
                   RoundTrip<Master::SeriesPartChapterMaster>},
        RecordCase{"StagemapStageClearEffectExplanationMaster",
                   R"({"stagemapId":"m","stageId":"s","explanationId":"e","nameMsgId":"n",)"
                   R"("nameRubyMsgId":"r","descriptionMsgId":"d","orderNum":1})",
                   RoundTrip<Master::StagemapStageClearEffectExplanationMaster>},
        RecordCase{"StagemapStageClearEffectSoundMaster",
                   R"({"stagemapId":"m","stageId":"s","effectType":"cutin","bgm":"zvl_bgm"})",
                   RoundTrip<Master::StagemapStageClearEffectSoundMaster>},
        RecordCase{
            "UnlockMaster",
            R"({"unlockId":"u","unlockType":"t","unlockParameter":"p","unlockNameMsgId":"n"})",
            RoundTrip<Master::UnlockMaster>},
        RecordCase{"StagemapMasterData", R"({"stagemapId":"m"})",
                   RoundTrip<Master::StagemapMasterData>}),
    [](const testing::TestParamInfo<RecordCase>& info) { return std::string(info.param.name); });

// A missing itemType is no error and leaves the field at none, while the keys that are present are
// still read.
TEST(SharedRecords, ItemWithoutTypeReadsAsNone) {
    EXPECT_EQ(JsonConverter::FromJson<ItemData>(R"({"itemId":"x"})")->itemType, ItemType::none);
}

TEST(SharedRecords, GotItemFillsTheItemKeysToo) {
    // The keys stand in a different order from the one GotItemData is written in, with qty before
    // gotQty, so reading must go by name and not by position.
    const auto got =
        JsonConverter::FromJson<GotItemData>(R"({"qty":4,"gotQty":1,"itemType":"gem"})");
    EXPECT_EQ(got->gotQty, 1);
    EXPECT_EQ(got->qty, 4);
    EXPECT_EQ(got->itemType, ItemType::gem);
}

TEST(SharedRecords, FooterMenuReadsItsEnumKeyedMap) {
    // "gacha" maps to an empty object and "chest" doesn't occur at all, which are two different
    // states for a caller of Find. The information entry leaves out most of its keys, which
    // reading allows.
    const auto footer = JsonConverter::FromJson<FooterMenuData>(
        R"({"informationList":[{"informationId":"a","publishDt":"2024-04-01T00:00:00Z"}],)"
        R"("unlockDataMap":{"ranking":{"isUnlocked":true,"unlockedMsg":"m"},"gacha":{}},)"
        R"("rankingCharaRankList":[{"rankingCharaGroupId":"g","rank":3}]})");
    // Stops the test before the element access below if the list came back empty.
    ASSERT_EQ(footer->informationList.size(), 1u);
    // The input has no fraction of a second, yet ToIsoString writes three digits for it.
    EXPECT_EQ(footer->informationList[0].publishDt.ToIsoString(), "2024-04-01T00:00:00.000Z");
    ASSERT_NE(footer->unlockDataMap.Find(UnlockType::ranking), nullptr);
    EXPECT_TRUE(footer->unlockDataMap.Find(UnlockType::ranking)->isUnlocked);
    // The empty object still creates an entry, with isUnlocked at its default of false.
    EXPECT_FALSE(footer->unlockDataMap.Find(UnlockType::gacha)->isUnlocked);
    // A key absent from the JSON gives a null pointer, so callers must check the result of Find
    // before using it.
    EXPECT_EQ(footer->unlockDataMap.Find(UnlockType::chest), nullptr);
    EXPECT_EQ(footer->rankingCharaRankList[0].rank, 3);
}

TEST(SharedRecords, LastGrowthRowIsMarkedByMinusOneOnly) {
    // The two rows differ only in needExpToNext: "a" has 0 and "b" has -1.
    const auto rows = JsonConverter::FromJson<Json::OrderedMap<std::string, GrowthDefineData>>(
        R"({"a":{"needExpToNext":0},"b":{"needExpToNext":-1}})");
    // Zero is an ordinary amount here. A check such as "zero or less" would wrongly take row "a"
    // for the last level; only equality with maxLevelExpToNext marks it.
    EXPECT_NE(rows->Find("a")->needExpToNext, GrowthDefineData::maxLevelExpToNext);
    EXPECT_EQ(rows->Find("b")->needExpToNext, GrowthDefineData::maxLevelExpToNext);
}

// A name as it appears in the JSON and the integer its enumerator must have.
struct NameCase {
    std::string_view name;
    int value;
};

TEST(SharedRecords, EnumNamesKeepTheirValues) {
    // The number in the name counts from 1 and the value from 0, so tutorial_065 is 64. The pairs
    // 064/065 and 001/128 cover the middle and both ends of the range.
    for (const auto& c : {NameCase{"tutorial_001", 0}, NameCase{"tutorial_064", 63},
                          NameCase{"tutorial_065", 64}, NameCase{"tutorial_128", 127}}) {
        // EnumFromName gives an empty result for a name it doesn't know, so the dereference relies
        // on each name in the list existing.
        EXPECT_EQ(static_cast<int>(*Json::EnumFromName<TutorialAdviceId>(c.name)), c.value);
    }
    // One past the last name yields no value, instead of a number worked out from the digits.
    EXPECT_FALSE(Json::EnumFromName<TutorialAdviceId>("tutorial_129"));
    // From here on, one entry of each further enum is pinned to its integer. Adding or moving an
    // enumerator in a way that shifts these numbers fails here.
    EXPECT_EQ(static_cast<int>(*Json::EnumFromName<IntroductionProgress>("download_finished")), 90);
    EXPECT_EQ(static_cast<int>(*Json::EnumFromName<CharaCardVoiceType>("game_coopchance")), 27);
    EXPECT_EQ(static_cast<int>(*Json::EnumFromName<ItemType>("puzzle_item")), 23);
    EXPECT_EQ(static_cast<int>(*Json::EnumFromName<UnlockType>("puzzle_item_2")), 8);
    EXPECT_EQ(
        static_cast<int>(*Json::EnumFromName<Master::StageChallengeMaster::ConditionType>("boss")),
        20);
}

}  // namespace
}  // namespace Zavel::Common::Network::Http::Protocol::Data
