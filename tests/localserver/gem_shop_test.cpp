// The gem shop's server side: store purchases are credited only with the store's signature,
// only for products on sale, and once per store order, whoever reports them.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/billing/json_text.h"
#include "engine/billing/store_product.h"
#include "engine/billing/store_signing_key.h"
#include "engine/billing/test_store_ledger.h"
#include "src/Common/Json/JsonConverter.h"
#include "src/Common/Network/Http/Protocol/GemShopComplateResponse.h"
#include "src/Common/Network/Http/Protocol/GemShopListResponse.h"
#include "tests/localserver/temp_folder.h"
#include "tests/localserver/test_server.h"
#include "tools/localserver/fixtures.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/json_text.h"

namespace localserver::testing {
namespace {

using Zavel::Common::Json::JsonConverter;
using Zavel::Common::Network::Http::Protocol::GemShopComplateResponse;
using Zavel::Common::Network::Http::Protocol::GemShopListResponse;
using Zavel::Common::Network::Http::Protocol::Data::ComplateResultCode;

struct Receipt {
    std::string data;
    std::string signature;
};

std::string ComplateBody(const std::vector<Receipt>& receipts) {
    std::string list;
    for (const Receipt& r : receipts) {
        list += (list.empty() ? "" : ",") + std::string("{\"receipt\":") +
                engine::JsonString(r.data) + ",\"signature\":" + engine::JsonString(r.signature) +
                "}";
    }
    return R"({"osType":"android","iosReceiptData":null,"androidReceiptList":[)" + list + "]}";
}

// Mid-2026 on the server clock: inside the fixture's sale windows.
constexpr double kIntoTheSale = 81'000'000;

struct GemShopTest : ::testing::Test {
    GemShopTest() {
        clock.Advance(kIntoTheSale);
        server->Api().TrustStoreKey(*StoreReceiptKey::FromBase64(ledger.PublicKeyBase64()));
    }

    struct Checked {
        std::string resultCode;
        std::string payload;
    };
    Checked Check(Device& device, std::string_view productId, std::string_view band = "high") {
        const Reply reply =
            client.Call(device, "/gemshop/check",
                        R"({"productId":")" + std::string(productId) +
                            R"(","ageVerificationType":")" + std::string(band) + R"("})");
        return {TextAt(reply.Response(), "resultCode").value_or("?"),
                TextAt(reply.Response(), "developerPayload").value_or("?")};
    }
    // A purchase at the store with the payload the server issued for it.
    Receipt Buy(Device& device, std::string_view productId, std::string_view band = "high") {
        return BuyWith(productId, Check(device, productId, band).payload);
    }
    Receipt BuyWith(std::string_view productId, std::string_view payload) {
        const engine::StorePurchase p = ledger.Buy(productId, payload, 1767225600000);
        return {p.data, p.signature};
    }
    std::vector<ComplateResultCode> Report(Device& device, const std::vector<Receipt>& receipts) {
        const Reply reply = client.Call(device, "/gemshop/complate", ComplateBody(receipts));
        const auto answer =
            JsonConverter::FromJson<GemShopComplateResponse>(ToJsonText(Object(reply.Response())));
        std::vector<ComplateResultCode> codes;
        if (answer && answer->resultDataList) {
            for (const auto& result : *answer->resultDataList) {
                codes.push_back(result.resultCode);
            }
        }
        return codes;
    }
    std::int64_t PaidGems(const Device& device) {
        std::int64_t gems = -1;
        server->Api().WithPlayer(device.deviceId, [&](const Player& p) { gems = p.paidFuboGem; });
        return gems;
    }
    std::int64_t FreeGems(const Device& device) {
        std::int64_t gems = -1;
        server->Api().WithPlayer(device.deviceId, [&](const Player& p) { gems = p.freeFuboGem; });
        return gems;
    }
    std::vector<std::string> Notes(const std::string& path) {
        std::vector<std::string> notes;
        for (const auto& entry : server->Log().EntriesFor(path)) {
            notes.push_back(entry.note);
        }
        return notes;
    }

    TempFolder folder;
    engine::TestStoreLedger ledger{folder.Path() / "ledger"};
    TestClock clock;
    std::unique_ptr<Server> server = StartServer({}, clock.Reader());
    RawClient client{*server};
};

TEST_F(GemShopTest, EachStoreOrderIsCreditedOnceAndOnlyWithTheStoresSignature) {
    using enum ComplateResultCode;
    Device device = client.SignUp();
    Device other = client.SignUp();
    const Receipt small = Buy(device, "gem_pack_100");
    const Receipt large = Buy(device, "gem_pack_500");
    const Receipt unknown = BuyWith("gem_pack_unknown", Check(device, "gem_pack_100").payload);
    Receipt forged = Buy(device, "gem_pack_100");
    forged.data.replace(forged.data.find("gem_pack_100"), 12, "gem_pack_500");
    const Receipt unsigned_ = {Buy(device, "gem_pack_100").data, small.signature};
    const Receipt notJson = {"not json", small.signature};

    struct Case {
        const char* name;
        std::function<Device&()> who;
        std::vector<Receipt> receipts;
        std::vector<ComplateResultCode> codes;
        std::int64_t gemsAfter;  // of `device`
    };
    const std::vector<Case> cases = {
        {"two new purchases",
         [&]() -> Device& { return device; },
         {small, large},
         {success, success},
         600},
        // A consumption that failed is reported again: credited, not twice, so that the
        // client consumes it now.
        {"the same again",
         [&]() -> Device& { return device; },
         {small, large},
         {success, success},
         600},
        {"another player reporting one",
         [&]() -> Device& { return other; },
         {large},
         {illegal_receipt},
         600},
        {"a product not on sale",
         [&]() -> Device& { return device; },
         {unknown},
         {not_exist_master},
         600},
        {"changed data, another's signature, no JSON",
         [&]() -> Device& { return device; },
         {forged, unsigned_, notJson},
         {illegal_receipt, illegal_receipt, illegal_receipt},
         600},
        {"nothing", [&]() -> Device& { return device; }, {}, {}, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Report(c.who(), c.receipts), c.codes);
        EXPECT_EQ(PaidGems(device), c.gemsAfter);
    }
    EXPECT_EQ(PaidGems(other), 0);
    // Only the other player's report is flagged in the log.
    EXPECT_EQ(Notes("gemshop/complate"),
              (std::vector<std::string>{"", "", "store order reported first by another player", "",
                                        "", ""}));
}

// What cannot be checked yet, a purchase still pending at the store or any purchase while the
// server has no store key, is answered unchecked and credits nothing; the same order is
// credited once it can be checked and is paid, so the client keeps it for a later report.
TEST_F(GemShopTest, WhatCannotBeCheckedYetIsUncheckedAndCreditedLater) {
    using enum ComplateResultCode;
    // A store key this test signs its own purchase data with.
    const engine::StoreSigningKey key = engine::StoreSigningKey::Generate();
    server->Api().TrustStoreKey(*StoreReceiptKey::FromBase64(key.PublicKeyBase64()));
    Device device = client.SignUp();
    const std::string paid = Buy(device, "gem_pack_100").data;
    std::string pending = paid;
    pending.replace(pending.find("\"purchaseState\":0"), 17, "\"purchaseState\":2");
    std::string refunded = paid;
    refunded.replace(refunded.find("\"purchaseState\":0"), 17, "\"purchaseState\":1");
    EXPECT_EQ(Report(device, {{pending, key.Sign(pending)}, {refunded, key.Sign(refunded)}}),
              (std::vector<ComplateResultCode>{unchecked_receipt, illegal_receipt}));
    EXPECT_EQ(PaidGems(device), 0);
    EXPECT_EQ(Report(device, {{paid, key.Sign(paid)}}), std::vector<ComplateResultCode>{success});
    EXPECT_EQ(PaidGems(device), 100);

    // A server started without the store's key.
    std::unique_ptr<Server> keyless = StartServer({}, clock.Reader());
    RawClient keylessClient{*keyless};
    Device player = keylessClient.SignUp();
    const Reply checked = keylessClient.Call(
        player, "/gemshop/check", R"({"productId":"gem_pack_500","ageVerificationType":"high"})");
    const engine::StorePurchase bought = ledger.Buy(
        "gem_pack_500", TextAt(checked.Response(), "developerPayload").value_or(""), 1767225600000);
    const auto report = [&] {
        const Reply reply = keylessClient.Call(player, "/gemshop/complate",
                                               ComplateBody({{bought.data, bought.signature}}));
        const auto answer =
            JsonConverter::FromJson<GemShopComplateResponse>(ToJsonText(Object(reply.Response())));
        EXPECT_TRUE(answer && answer->resultDataList && answer->resultDataList->size() == 1);
        return answer && answer->resultDataList && !answer->resultDataList->empty()
                   ? answer->resultDataList->front().resultCode
                   : illegal_receipt;
    };
    const auto gems = [&] {
        std::int64_t held = -1;
        keyless->Api().WithPlayer(player.deviceId, [&](const Player& p) { held = p.paidFuboGem; });
        return held;
    };
    EXPECT_EQ(report(), unchecked_receipt);
    EXPECT_EQ(gems(), 0);
    EXPECT_EQ(keyless->Log().EntriesFor("gemshop/complate").back().note,
              "no store key to check the purchase with");
    keyless->Api().TrustStoreKey(*StoreReceiptKey::FromBase64(ledger.PublicKeyBase64()));
    EXPECT_EQ(report(), success);
    EXPECT_EQ(gems(), 500);
}

// A receipt is credited only to the player the server allowed that purchase: with the payload
// it issued to that player, for that product, once.
TEST_F(GemShopTest, ACreditNeedsAPayloadIssuedToThePlayerForTheProduct) {
    using enum ComplateResultCode;
    Device device = client.SignUp();
    Device other = client.SignUp();
    const std::string othersPayload = Check(other, "gem_pack_500").payload;
    const std::string smallPayload = Check(device, "gem_pack_100").payload;
    const std::string largePayload = Check(device, "gem_pack_500").payload;
    const Receipt fair = BuyWith("gem_pack_500", largePayload);
    struct Case {
        const char* name;
        Receipt receipt;
        ComplateResultCode code;
        std::int64_t gemsAfter;
    };
    const std::vector<Case> cases = {
        {"another player's payload", BuyWith("gem_pack_500", othersPayload), illegal_receipt, 0},
        {"another product's payload", BuyWith("gem_pack_500", smallPayload), illegal_receipt, 0},
        {"a payload never issued", BuyWith("gem_pack_500", "0123456789abcdef"), illegal_receipt, 0},
        {"no payload", BuyWith("gem_pack_500", ""), illegal_receipt, 0},
        {"its own", fair, success, 500},
        {"the payload used up by another order", BuyWith("gem_pack_500", largePayload),
         illegal_receipt, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Report(device, {c.receipt}), std::vector{c.code});
        EXPECT_EQ(PaidGems(device), c.gemsAfter);
    }
    EXPECT_EQ(PaidGems(other), 0);
    // The other player's payload is still theirs to use.
    EXPECT_EQ(Report(other, {BuyWith("gem_pack_500", othersPayload)}), std::vector{success});
    EXPECT_EQ(PaidGems(other), 500);
}

TEST_F(GemShopTest, TheCheckKeepsTheSaleWindowTheLimitAndTheBandsMonthlyBudget) {
    Device device = client.SignUp();
    Device young = client.SignUp();
    struct Step {
        const char* name;
        std::function<void()> before;
        Device* who;
        const char* productId;
        const char* band;
        const char* code;
        bool buy;  // buy and report it when allowed
    };
    const std::vector<Step> steps = {
        {"a product not sold", nullptr, &device, "gem_pack_unknown", "high", "out_of_term", false},
        {"the set, once", nullptr, &device, "gem_set_1000", "high", "normal", true},
        {"the set is bought out", nullptr, &device, "gem_set_1000", "high", "over_limit_count",
         false},
        // The band is the player's word; what was spent is the server's: 6 × 800 of 5,000.
        {"low, 800 of 5,000", nullptr, &young, "gem_pack_500", "low", "normal", true},
        {"low, 1,600", nullptr, &young, "gem_pack_500", "low", "normal", true},
        {"low, 2,400", nullptr, &young, "gem_pack_500", "low", "normal", true},
        {"low, 3,200", nullptr, &young, "gem_pack_500", "low", "normal", true},
        {"low, 4,000", nullptr, &young, "gem_pack_500", "low", "normal", true},
        {"low, 4,800", nullptr, &young, "gem_pack_500", "low", "normal", true},
        {"low, 4,800 then 800 more", nullptr, &young, "gem_pack_500", "low", "over_budget", false},
        {"low, 4,800 then 160 more", nullptr, &young, "gem_pack_100", "low", "normal", false},
        {"middle has room", nullptr, &young, "gem_pack_500", "middle", "normal", false},
        {"no band spends nothing", nullptr, &young, "gem_pack_100", "none", "over_budget", false},
        {"a month later low has room again", [&] { clock.Advance(31.0 * 24 * 60 * 60); }, &young,
         "gem_pack_500", "low", "normal", false},
        {"past the end of every sale", [&] { clock.Advance(80.0 * 365 * 24 * 60 * 60); }, &device,
         "gem_pack_100", "high", "out_of_term", false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.before) {
            step.before();
        }
        const Checked checked = Check(*step.who, step.productId, step.band);
        EXPECT_EQ(checked.resultCode, step.code);
        EXPECT_EQ(checked.payload.empty(), std::string_view(step.code) != "normal");
        if (step.buy && checked.resultCode == "normal") {
            EXPECT_EQ(Report(*step.who, {BuyWith(step.productId, checked.payload)}),
                      std::vector{ComplateResultCode::success});
        }
    }
    EXPECT_EQ(PaidGems(device), 1000);
    EXPECT_EQ(FreeGems(device), 50 + 200) << "a new player's 50 and the set's free bonus";
    EXPECT_EQ(PaidGems(young), 3000);
}

TEST_F(GemShopTest, TheListShowsWhatIsOnSaleNowWithThePlayersCountsAndSpending) {
    Device device = client.SignUp();
    Device other = client.SignUp();
    Report(device, {Buy(device, "gem_set_1000"), Buy(device, "gem_pack_100")});
    auto list = [&](Device& who) {
        const Reply reply = client.Call(who, "/gemshop/list");
        const auto answer =
            JsonConverter::FromJson<GemShopListResponse>(ToJsonText(Object(reply.Response())));
        std::map<std::string, int> counts;
        if (answer && answer->gemShopItemDataList) {
            for (const auto& item : *answer->gemShopItemDataList) {
                counts[item.productId] = item.purchaseCnt;
            }
        }
        return std::pair{counts, answer ? answer->purchaseAmount : -1};
    };
    using Counts = std::map<std::string, int>;
    EXPECT_EQ(
        list(device),
        std::pair(Counts{{"gem_pack_100", 1}, {"gem_pack_500", 0}, {"gem_set_1000", 1}}, 1760));
    EXPECT_EQ(list(other),
              std::pair(Counts{{"gem_pack_100", 0}, {"gem_pack_500", 0}, {"gem_set_1000", 0}}, 0));
    clock.Advance(80.0 * 365 * 24 * 60 * 60);
    EXPECT_EQ(list(device), std::pair(Counts{}, 0)) << "every sale over, a new month";
}

TEST_F(GemShopTest, ACancelOrAFailureIsLoggedAndVoidsNothing) {
    Device device = client.SignUp();
    const std::string payload = Check(device, "gem_pack_500").payload;
    client.Call(device, "/gemshop/cancel",
                R"({"productId":"gem_pack_500","errorCode":1,"description":""})");
    client.Call(device, "/gemshop/failed",
                R"({"productId":"gem_pack_500","errorCode":6,"description":"store\nerror"})");
    EXPECT_EQ(Notes("gemshop/cancel"),
              std::vector<std::string>{"productId=gem_pack_500 errorCode=1 description="});
    EXPECT_EQ(
        Notes("gemshop/failed"),
        std::vector<std::string>{"productId=gem_pack_500 errorCode=6 description=store?error"});
    // The store billed it after all: it is still credited.
    EXPECT_EQ(Report(device, {BuyWith("gem_pack_500", payload)}),
              std::vector{ComplateResultCode::success});
    EXPECT_EQ(PaidGems(device), 500);
}

TEST_F(GemShopTest, AnAnswerNamesThePurchaseTokenToConsumeAndTheProduct) {
    Device device = client.SignUp();
    const engine::StorePurchase p =
        ledger.Buy("gem_pack_500", Check(device, "gem_pack_500").payload, 1767225600000);
    const Reply reply =
        client.Call(device, "/gemshop/complate", ComplateBody({{p.data, p.signature}}));
    const auto answer =
        JsonConverter::FromJson<GemShopComplateResponse>(ToJsonText(Object(reply.Response())));
    ASSERT_TRUE(answer && answer->resultDataList && answer->resultDataList->size() == 1);
    EXPECT_EQ(answer->resultDataList->front().transactionId, p.purchaseToken);
    EXPECT_EQ(answer->resultDataList->front().productId, "gem_pack_500");
}

TEST(GemShopServerTest, WithoutAStoreKeyNoPurchaseIsCredited) {
    TempFolder folder;
    engine::TestStoreLedger ledger{folder.Path() / "ledger"};
    const engine::StorePurchase p = ledger.Buy("gem_pack_100", "payload", 1767225600000);
    std::unique_ptr<Server> server = StartServer();
    RawClient client{*server};
    Device device = client.SignUp();
    const Reply reply =
        client.Call(device, "/gemshop/complate", ComplateBody({{p.data, p.signature}}));
    const Json::JsonArray* results = ArrayAt(reply.Response(), "resultDataList");
    ASSERT_TRUE(results && results->size() == 1);
    EXPECT_EQ(TextAt(*(*results)[0].As<Json::JsonObject>(), "resultCode"), "unchecked_receipt");
}

// The store bills what the server credits and the title asks the store about: one catalogue,
// ids and prices, or a pack is sold that the server refuses or priced as the store does not.
TEST(GemShopServerTest, TheStoreTheShopAndTheTitleNameOneCatalogue) {
    const std::filesystem::path content =
        std::filesystem::path(ZAVEL_LOCALSERVER_FIXTURES).parent_path();
    const Fixtures fixtures = Fixtures::Load(content / "server");
    std::map<std::string, std::int64_t> store;
    for (const engine::StoreProduct& product :
         engine::ReadStoreProducts(content / "billing" / "test_store_products.txt")) {
        store[product.productId] = product.priceAmountMicros;
        EXPECT_EQ(product.priceCurrencyCode, "JPY") << product.productId;
    }
    std::map<std::string, std::int64_t> shop;
    const Json::JsonArray* items = ArrayAt(*ObjectAt(fixtures.menu, "gemShop"), "items");
    ASSERT_NE(items, nullptr);
    for (const Json::JsonValue& item : *items) {
        const Json::JsonObject& object = *item.As<Json::JsonObject>();
        shop[*TextAt(object, "productId")] = *IntegerAt(object, "price") * 1'000'000;
    }
    std::set<std::string> title;
    for (const Json::JsonValue& id : *ArrayAt(fixtures.titleInfo, "productIdList")) {
        title.insert(*id.As<std::string>());
    }
    std::set<std::string> sold;
    for (const auto& [id, micros] : shop) {
        sold.insert(id);
    }
    EXPECT_FALSE(shop.empty());
    EXPECT_EQ(store, shop);
    EXPECT_EQ(title, sold);
}

}  // namespace
}  // namespace localserver::testing
