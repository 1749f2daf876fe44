/*
 * Checks the JSON form of requests and answers, and the payment sums that feed one of those
 * requests. Request cases build a request, take its path and body through `Write`, and compare
 * both with literal text, so key order and null against empty lists count. Answer tests go the
 * other way, from literal JSON to fields, and cover absent keys, explicit nulls and unknown enum
 * names. The gacha part builds a payment from a gacha, a method and an amount held, checks its
 * price and draws, then follows the resulting draws into the lottery request.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "Common/Json/JsonConverter.h"
#include "Common/Network/Http/Protocol/ChallengeBoostRequest.h"
#include "Common/Network/Http/Protocol/CharaCardChangePropsRequest.h"
#include "Common/Network/Http/Protocol/Data/GachaData.h"
#include "Common/Network/Http/Protocol/DeckEditCharaCardUseItemExpRequestData.h"
#include "Common/Network/Http/Protocol/ErrorLogRequest.h"
#include "Common/Network/Http/Protocol/ExchangeCycleGoodsExchangeRequest.h"
#include "Common/Network/Http/Protocol/ExchangeLimitedGoodsExchangeRequest.h"
#include "Common/Network/Http/Protocol/GachaLotteryRequest.h"
#include "Common/Network/Http/Protocol/GemShopCheckRequest.h"
#include "Common/Network/Http/Protocol/GemShopComplateRequest.h"
#include "Common/Network/Http/Protocol/IntroductionPuzzleStartGameRequest.h"
#include "Common/Network/Http/Protocol/IntroductionSaveRequest.h"
#include "Common/Network/Http/Protocol/IntroductionSaveResponse.h"
#include "Common/Network/Http/Protocol/LoginResponse.h"
#include "Common/Network/Http/Protocol/MissionListCategoryRequest.h"
#include "Common/Network/Http/Protocol/MissionReceiveRewardAllRequest.h"
#include "Common/Network/Http/Protocol/PuzzleFinishGameRequest.h"
#include "Common/Network/Http/Protocol/RankingHistoryRequest.h"
#include "Common/Network/Http/Protocol/ShopListRequest.h"
#include "Common/Network/Http/Protocol/StagecharaPuzzleFinishGameRequest.h"
#include "Common/Network/Http/Protocol/TitleInfoResponse.h"
#include "Common/Network/Http/Protocol/TutorialGuideResponse.h"
#include "Common/Network/Http/Protocol/UserFirstRequest.h"
#include "Scenes/Gacha/Data/GachaLotteryRequestFactory.h"
#include "Scenes/Gacha/Data/GachaPaymentData.h"

namespace Zavel::Common::Network::Http::Protocol {
namespace {

using Json::JsonConverter;

// What goes on the wire for one request: its path and its body.
struct Written {
    std::string url;
    std::string json;
};
// Works for a request type that has `GetUrl` and a JSON conversion. The request's static type
// picks the conversion, so pass the concrete request and not a base reference.
template <class Request>
Written Write(const Request& request) {
    return {request.GetUrl(), JsonConverter::ToJson(request)};
}

struct WrittenCase {
    const char* name;
    // Builds the request when the test runs, not while the static table is set up, so a throw in a
    // constructor fails one test instead of stopping the program at start.
    std::function<Written()> write;
    // The expected values are owned strings, because the two exchange cases join theirs from parts
    // at run time and a plain pointer would be left dangling.
    std::string url;
    std::string json;
};
// Gives gtest the case's name to print; a `std::function` has no readable form of its own.
void PrintTo(const WrittenCase& c, std::ostream* os) {
    *os << c.name;
}

class RequestJsonTest : public ::testing::TestWithParam<WrittenCase> {};

TEST_P(RequestJsonTest, WritesItsPathAndKeysInOrder) {
    const Written written = GetParam().write();
    // The path is compared exactly, leading slash included: the two gem shop paths start with one
    // and the others do not.
    EXPECT_EQ(written.url, GetParam().url);
    // A plain text comparison, so a key written in another place fails even though the JSON would
    // mean the same.
    EXPECT_EQ(written.json, GetParam().json);
}

// The goods detail that both exchange requests send back.
Data::ExchangeGoodsDetail ExchangeDetail() {
    // Keep this in step with `kExchangeDetailJson`, which spells out the same values. Fields of
    // `goods` left unset here are still written, as empty strings and an `orderNum` of 0.
    Data::ExchangeGoodsDetail detail;
    detail.goodsId = "goods1";
    detail.goodsIndex = 2;
    detail.goods.itemType = Data::ItemType::gacha_ticket;
    detail.goods.itemId = "t1";
    detail.goods.qty = 1;
    // Filled by position: item id, item type, quantity. `goods` writes its type before its id,
    // while `price` writes the id first, and the expected text holds both orders.
    detail.price = {"medal1", Data::ItemType::exchange_currency_regular, 50};
    return detail;
}
constexpr const char* kExchangeDetailJson =
    R"({"goodsId":"goods1","goodsIndex":2,"goods":{"itemType":"gacha_ticket","itemId":"t1",)"
    R"("qty":1,"name":"","description":"","orderNum":0,"iconParam":""},)"
    R"("price":{"itemId":"medal1","itemType":"exchange_currency_regular","qty":50}})";

// A row holds the test's name, the builder, the path and the body. Names must be unique and fit
// for a gtest name. The first two rows fix the smallest bodies: a request with no keys gives `{}`
// and not null, and an item list that was not set gives null and not `[]`.
const WrittenCase writtenCases[] = {
    {"NoKeys", [] { return Write(UserFirstRequest()); }, "user/first", "{}"},
    {"IntroductionPuzzleDefaults", [] { return Write(IntroductionPuzzleStartGameRequest()); },
     "puzzle/introduction/startGame", R"({"deckNo":0,"puzzleItemList":null,"supportUserNo":0})"},
    {"ErrorLogByNames",
     [] {
         // Both enums go out as the names of their values, so renaming an enumerator changes what
         // is sent.
         return Write(ErrorLogRequest(ErrorLogRequest::ErrorType::Error,
                                      ErrorLogRequest::Tag::SavePrefsDecryptError, "m"));
     },
     "client/error/log", R"({"errorType":"Error","tag":"SavePrefsDecryptError","message":"m"})"},
    {"IntroductionSave",
     [] {
         return Write(IntroductionSaveRequest(Data::IntroductionProgress::name_inputed, "ふぼ", 0));
     },
     "introduction/save",
     R"({"saveProgress":"name_inputed","playerName":"ふぼ","puzzleResultScore":0})"},
    {"ChallengeBoost", [] { return Write(ChallengeBoostRequest("m1", "s2", 3, 40)); },
     "stage/challenge/boost", R"({"stagemapId":"m1","stageId":"s2","boostRate":3,"gemQty":40})"},
    {"EmptyPropSlot",
     [] {
         // An empty slot keeps its place in the list as -1 instead of being dropped, so position
         // still tells which slot a value belongs to.
         CharaCardChangePropsRequest request;
         request.charaCardId = "c";
         request.propSeqs = {5, CharaCardChangePropsRequest::NotEquipPropSeq};
         return Write(request);
     },
     "charaCard/changeProps", R"({"charaCardId":"c","propSeqs":[5,-1]})"},
    {"TextKeyedMap",
     [] {
         // `item_b` is set before `item_a` on purpose: the body must keep the order of insertion,
         // and a map sorted by key would swap them.
         DeckEditCharaCardUseItemExpRequestData request;
         request.charaCardId = "c";
         request.itemQty.Set("item_b", 2);
         request.itemQty.Set("item_a", 1);
         return Write(request);
     },
     "deckEdit/charaCard/useItemExp", R"({"charaCardId":"c","itemQty":{"item_b":2,"item_a":1}})"},
    {"CycleGoodsOwnKeysBeforeDetail",
     [] {
         // `isExchanged` is not set here and must still be written as false. The nested detail
         // comes last, after the goods' own keys.
         Data::ExchangeCycleGoodsData goods;
         goods.cycleId = 7;
         goods.discountRate = 150;
         goods.goodsDetail = ExchangeDetail();
         return Write(
             ExchangeCycleGoodsExchangeRequest(Data::ExchangeStoreType::medal_store, goods));
     },
     "exchange/cycle/goods/exchange",
     R"({"storeType":"medal_store","goods":{"cycleId":7,"discountRate":150,"isExchanged":false,)"
     R"("goodsDetail":)" +
         std::string(kExchangeDetailJson) + "}}"},
    {"LimitedGoodsOwnKeysBeforeDetail",
     [] {
         // The count is filled by position as limit type, current and limit, so 1 of 3 is used.
         Data::ExchangeLimitedGoodsData goods;
         goods.limitedId = "l1";
         goods.exchangeCount = {Data::ExchangeCountLimitType::by_day, 1, 3};
         goods.goodsDetail = ExchangeDetail();
         return Write(
             ExchangeLimitedGoodsExchangeRequest(Data::ExchangeStoreType::event_store, goods));
     },
     "exchange/limited/goods/exchange",
     R"({"storeType":"event_store","goods":{"limitedId":"l1",)"
     R"("exchangeCount":{"limitType":"by_day","current":1,"limit":3},"goodsDetail":)" +
         std::string(kExchangeDetailJson) + "}}"},
    {"GachaLottery",
     [] { return Write(GachaLotteryRequest("g1", Data::GachaPaymentType::ticket, 10)); },
     "gacha/lottery", R"({"gachaId":"g1","paymentType":"ticket","amount":10})"},
    {"GemShopCheck",
     [] {
         return Write(GemShopCheckRequest("p1", GemShopCheckRequest::AgeVerificationType::middle));
     },
     "/gemshop/check", R"({"productId":"p1","ageVerificationType":"middle"})"},
    {"GemShopComplateFromAndroid",
     [] {
         // The missing iOS receipt keeps its key with a null value. The Android pairs are receipt
         // first, signature second, and stay in the order given.
         return Write(GemShopComplateRequest("android", std::nullopt,
                                             {{"data1", "sig1"}, {"data2", "sig2"}}));
     },
     "/gemshop/complate",
     R"({"osType":"android","iosReceiptData":null,"androidReceiptList":)"
     R"([{"receipt":"data1","signature":"sig1"},{"receipt":"data2","signature":"sig2"}]})"},
    {"MissionListCategory",
     [] { return Write(MissionListCategoryRequest(Data::MissionCategory::Character)); },
     "mission/listCategory", R"({"category":"Character"})"},
    {"MissionReceiveRewardAll",
     [] {
         return Write(MissionReceiveRewardAllRequest(Data::MissionCategory::Event, {"c1", "c2"}));
     },
     "mission/receiveRewardAll", R"({"category":"Event","charaIdList":["c1","c2"]})"},
    {"PuzzleFinishGame",
     [] {
         // The score is above 2^32 (4294967296), so a 32-bit step on the way would change it. The
         // eight counts after it all differ, so two swapped arguments show up in the text. In the
         // nested pairs the size comes first: `{3, 2}` is size 3, quantity 2.
         return Write(PuzzleFinishGameRequest("m1", "s2", 5000000000, 12, 30, 4, 5, 6, 7, 8, 9,
                                              {{"f1", 900, {{3, 2}, {5, 1}}}}, {{2, 4}}, {"x1"}));
     },
     "puzzle/finishGame",
     R"({"stagemapId":"m1","stageId":"s2","score":5000000000,"bossPoint":12,"coin":30,)"
     R"("combo":4,"skill":5,"supportSkill":6,"sceneCardSkill1":7,"sceneCardSkill2":8,)"
     R"("fever":9,"fuboList":[{"fuboId":"f1","score":900,"eraseList":[{"size":3,"qty":2},)"
     R"({"size":5,"qty":1}]}],"chainList":[{"size":2,"qty":4}],"chestList":["x1"]})"},
    {"RankingHistory", [] { return Write(RankingHistoryRequest(Data::RankingType::Event)); },
     "ranking/rankingHistory", R"({"rankingType":"Event"})"},
    {"ShopList", [] { return Write(ShopListRequest(ShopListRequest::ShopType::heart_shop)); },
     "shop/list", R"({"shopType":"heart_shop"})"},
    {"StagecharaPuzzleFinishGame",
     [] {
         // Lists passed as empty are written as `[]`, also inside `fuboList`, unlike the unset
         // item list above that gives null.
         return Write(
             StagecharaPuzzleFinishGameRequest("cc1", 800, 3, 2, 1, 0, {{"f1", 800, {}}}, {}, {}));
     },
     "stagechara/finishGame",
     R"({"charaCardId":"cc1","score":800,"coin":3,"combo":2,"skill":1,"fever":0,)"
     R"("fuboList":[{"fuboId":"f1","score":800,"eraseList":[]}],"chainList":[],"chestList":[]})"},
};
INSTANTIATE_TEST_SUITE_P(Requests, RequestJsonTest, ::testing::ValuesIn(writtenCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StartupRecords, TitleInfoKeepsAbsentPartsAbsent) {
    // Two things must not fail the read: a key the record does not know, and an explicit null for
    // `userNo`.
    const auto bare = JsonConverter::FromJson<TitleInfoResponse>(
        R"({"userData":{"userNo":null,"customerId":"c"},"unknownKey":1})");
    ASSERT_TRUE(bare);
    EXPECT_FALSE(bare->msgMast);
    EXPECT_FALSE(bare->commonItemDefinition);
    EXPECT_FALSE(bare->maintenanceInfo);
    // Checked with ASSERT because the next line reads through it.
    ASSERT_TRUE(bare->userData);
    EXPECT_FALSE(bare->userData->userNo);

    // The counterpart with the parts present, so the checks above cannot pass merely because a
    // part is never read.
    const auto full = JsonConverter::FromJson<TitleInfoResponse>(
        R"({"msgMast":{"a":"b"},"userData":{"userNo":12,"customerId":"c"},)"
        R"("clientVersionData":{"isApplicationReviewVersion":true,"latestAssetBundleVersion":3,)"
        R"("latestAssetBundleHash":"h"},"productIdList":["p1"]})");
    ASSERT_TRUE(full && full->clientVersionData && full->msgMast);
    EXPECT_EQ(full->userData->userNo, 12);
    EXPECT_TRUE(full->clientVersionData->isApplicationReviewVersion);
    EXPECT_EQ(full->clientVersionData->latestAssetBundleHash, "h");
    EXPECT_EQ(full->productIdList, std::vector<std::string>{"p1"});
}

TEST(StartupRecords, NestedAnswersRead) {
    // Covers an object inside the answer, text outside ASCII and an enum read by name.
    const auto login = JsonConverter::FromJson<LoginResponse>(
        R"({"requiredToAgreeLicense":{"content":"規約","version":4},)"
        R"("hasAgreedLicenseVersion":true,"puzzleCleanupType":"CONSUMED"})");
    ASSERT_TRUE(login && login->requiredToAgreeLicense);
    EXPECT_EQ(login->requiredToAgreeLicense->version, 4);
    EXPECT_EQ(login->puzzleCleanupType, LoginResponse::PuzzleCleanupType::CONSUMED);
    // An enum name that is not known fails the whole read instead of falling back to a default
    // value.
    EXPECT_ANY_THROW(JsonConverter::FromJson<LoginResponse>(R"({"puzzleCleanupType":"LATER"})"));

    // The two flags have opposite values, so a mix-up of `success` and `containsNgWord` would be
    // noticed.
    const auto save = JsonConverter::FromJson<IntroductionSaveResponse>(
        R"({"introductionData":{"currentProgress":"puzzle_cleared","clearScore":1000},)"
        R"("changeNameResult":{"success":false,"containsNgWord":true}})");
    ASSERT_TRUE(save && save->introductionData && save->changeNameResult);
    EXPECT_EQ(save->introductionData->currentProgress, Data::IntroductionProgress::puzzle_cleared);
    EXPECT_TRUE(save->changeNameResult->containsNgWord);

    const auto guide = JsonConverter::FromJson<TutorialGuideResponse>(
        R"({"guideCategoryArticles":[{"categoryNameText":"基本","articles":[{"articleId":"a1",)"
        R"("contents":[{"tutorialContentsId":"t1","isImageExists":true}]}]}]})");
    ASSERT_TRUE(guide);
    // `at` throws on an empty list, so a level that was not read fails the test rather than
    // reading out of bounds.
    EXPECT_TRUE(guide->guideCategoryArticles.at(0).articles.at(0).contents.at(0).isImageExists);
}

using Zavel::Scenes::Gacha::Data::CreateGachaLotteryRequest;
using Zavel::Scenes::Gacha::Data::GachaPaymentData;

// `canRetail` is the one field the payment cases vary; the id is checked again to see that the
// payment carries this gacha.
Data::GachaData Gacha(bool canRetail) {
    Data::GachaData gacha;
    gacha.gachaId = "g1";
    gacha.type = Data::GachaType::character;
    gacha.canRetail = canRetail;
    return gacha;
}
// The item is gems for all cases, even those of type ticket and daily, so what sets the cases
// apart is the payment type and the numbers, not the kind of item.
Data::GachaPaymentMethodData GemMethod(Data::GachaPaymentType paymentType, std::int32_t itemQty,
                                       std::int32_t lotteryCnt) {
    Data::GachaPaymentMethodData method;
    method.paymentType = paymentType;
    method.itemType = Data::ItemType::gem;
    method.itemId = "gem_free";
    method.itemQty = itemQty;
    method.lotteryCnt = lotteryCnt;
    method.isEnable = true;
    return method;
}

struct PaymentCase {
    const char* name;
    Data::GachaPaymentType paymentType;
    bool canRetail;
    // The price of the whole method, not of one draw: 3000 for 10 draws is 300 a draw.
    std::int32_t itemQty;
    std::int32_t lotteryCnt;
    // The amount the player holds, in the same unit as the price.
    std::int32_t own;
    // Price and draws after a possible cut; both equal the method's own values when nothing is
    // cut.
    std::int32_t expectedItemQty;
    std::int32_t expectedPlayCount;
    bool expectedAffordable;
};
void PrintTo(const PaymentCase& c, std::ostream* os) {
    *os << c.name;
}

class GachaPaymentCutTest : public ::testing::TestWithParam<PaymentCase> {};

// Checks the cut results together with the inputs that must come through unchanged.
TEST_P(GachaPaymentCutTest, FixesPriceAndDraws) {
    const PaymentCase& c = GetParam();
    const GachaPaymentData payment(Gacha(c.canRetail),
                                   GemMethod(c.paymentType, c.itemQty, c.lotteryCnt), c.own);
    EXPECT_EQ(payment.ItemQty(), c.expectedItemQty);
    EXPECT_EQ(payment.PlayCount(), c.expectedPlayCount);
    // Judged on the price after the cut: holding 1250 is short of 3000 but enough for the cut
    // price of 1200.
    EXPECT_EQ(payment.IsEnoughMoney(), c.expectedAffordable);
    EXPECT_EQ(payment.OwnItemQty(), c.own);
    // The method keeps its full price even when `ItemQty` is cut, for example 3000 here against
    // 1200 above.
    EXPECT_EQ(payment.Method().itemQty, c.itemQty);
    EXPECT_EQ(payment.GachaData().gachaId, "g1");
}

using Data::GachaPaymentType;
// Worked through for 3000 gems and 10 draws, 300 a draw: holding 1250 buys 1250 / 300 = 4 draws
// for 4 * 300 = 1200, and the other 50 stay unspent. Holding 300 buys one draw, while 299 buys
// none and leaves the price whole. With a price of 5 for 10 draws, the whole-number price per draw
// is 0, so there is nothing to divide by and no cut. With 0 draws the payment is not affordable
// even when 5000 are held, but a daily price of 0 with nothing held is.
const PaymentCase paymentCases[] = {
    {"MultiPaidInFull", GachaPaymentType::multi, true, 3000, 10, 3000, 3000, 10, true},
    {"MultiCutToWholeDrawsHeld", GachaPaymentType::multi, true, 3000, 10, 1250, 1200, 4, true},
    {"MultiOfGachaWithoutRetailStaysWhole", GachaPaymentType::multi, false, 3000, 10, 1250, 3000,
     10, false},
    // A cut that buys no draw would be a free draw of nothing: it stays whole and short.
    {"MultiBelowOneDrawStaysWholeAndShort", GachaPaymentType::multi, true, 3000, 10, 299, 3000, 10,
     false},
    {"MultiAtExactlyOneDrawCutsToOne", GachaPaymentType::multi, true, 3000, 10, 300, 300, 1, true},
    {"SingleNeverCut", GachaPaymentType::single, true, 300, 1, 100, 300, 1, false},
    {"TicketNeverCut", GachaPaymentType::ticket, true, 10, 10, 3, 10, 10, false},
    {"FreeDailyIsAffordable", GachaPaymentType::daily, false, 0, 1, 0, 0, 1, true},
    {"MultiBelowOnePerDrawStaysWhole", GachaPaymentType::multi, true, 5, 10, 3, 5, 10, false},
    {"MultiOfNoDrawsIsNeverAffordable", GachaPaymentType::multi, true, 3000, 0, 5000, 3000, 0,
     false},
};
INSTANTIATE_TEST_SUITE_P(Payments, GachaPaymentCutTest, ::testing::ValuesIn(paymentCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GachaRecords, LotteryFromPaymentWritesTheKeysOfItsThreeArguments) {
    // A cut multi, so a request that took the method's draws would differ.
    const GachaPaymentData payment(Gacha(true), GemMethod(GachaPaymentType::multi, 3000, 10), 1250);
    const Written fromPayment = Write(CreateGachaLotteryRequest(payment));
    // Holding 1250 at 300 a draw gives 4 draws, where the method itself says 10.
    const Written fromArguments = Write(GachaLotteryRequest("g1", GachaPaymentType::multi, 4));
    EXPECT_EQ(fromPayment.url, fromArguments.url);
    EXPECT_EQ(fromPayment.json, fromArguments.json);
    // The literal text is needed as well, since the two requests could agree with each other and
    // both be wrong.
    EXPECT_EQ(fromPayment.json, R"({"gachaId":"g1","paymentType":"multi","amount":4})");
}

TEST(GachaRecords, GachaDataKeepsAbsentPaymentsAbsent) {
    // Covers both ways a payment can be missing: `paymentMulti` and `paymentDaily` have no key,
    // `paymentTicket` is an explicit null. All three must read as absent.
    const auto gacha = JsonConverter::FromJson<Data::GachaData>(
        R"({"gachaId":"g1","name":"ガチャ","type":"boostup",)"
        R"("paymentSingle":{"paymentType":"single","itemType":"gacha_ticket","itemId":"t1",)"
        R"("itemQty":1,"lotteryCnt":1,"isEnable":true,"bulkSalesDiscount":5},)"
        R"("paymentTicket":null,"canRetail":true,"countToGetTicket":3,"salesEnd":null})");
    ASSERT_TRUE(gacha);
    EXPECT_EQ(gacha->type, Data::GachaType::boostup);
    // The lines below read through this payment, so the test stops if it is missing.
    ASSERT_TRUE(gacha->paymentSingle);
    EXPECT_EQ(gacha->paymentSingle->itemType, Data::ItemType::gacha_ticket);
    EXPECT_EQ(gacha->paymentSingle->itemId, "t1");
    EXPECT_TRUE(gacha->paymentSingle->isEnable);
    EXPECT_EQ(gacha->paymentSingle->bulkSalesDiscount, 5);
    EXPECT_FALSE(gacha->paymentMulti);
    EXPECT_FALSE(gacha->paymentDaily);
    EXPECT_FALSE(gacha->paymentTicket);
    EXPECT_TRUE(gacha->canRetail);
    EXPECT_EQ(gacha->countToGetTicket, 3);
    EXPECT_FALSE(gacha->salesEnd);

    const auto ending = JsonConverter::FromJson<Data::GachaData>(
        R"({"gachaId":"g2","type":"scene","salesEnd":"2027-01-01T00:00:00+09:00"})");
    ASSERT_TRUE(ending && ending->salesEnd);
    // The offset must be applied: midnight at +09:00 is 15:00 UTC on the day before, so 1798761600
    // s less 32400 s gives 1798729200 s, here in milliseconds.
    EXPECT_EQ(ending->salesEnd->UnixMilliseconds(), 1798729200000);
    // A gacha type outside the enum is an error, as with the cleanup type in the login answer.
    EXPECT_ANY_THROW(JsonConverter::FromJson<Data::GachaData>(R"({"type":"premium"})"));
}

}  // namespace
}  // namespace Zavel::Common::Network::Http::Protocol
