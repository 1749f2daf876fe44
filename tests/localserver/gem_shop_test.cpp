// The gem shop's server side: store purchases are credited only with the store's signature,
// only for products on sale, and once per store order, whoever reports them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/billing/json_text.h"
#include "engine/billing/test_store_ledger.h"
#include "src/Common/Json/JsonConverter.h"
#include "src/Common/Network/Http/Protocol/GemShopComplateResponse.h"
#include "src/Common/Network/Http/Protocol/GemShopListResponse.h"
#include "tests/localserver/temp_folder.h"
#include "tests/localserver/test_server.h"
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

struct GemShopTest : ::testing::Test {
    GemShopTest() { server->Api().TrustStoreKey(*StoreReceiptKey::FromBase64(PublicKey())); }

    std::string PublicKey() { return ledger.PublicKeyBase64(); }
    Receipt Buy(std::string_view productId) {
        const engine::StorePurchase p = ledger.Buy(productId, "payload", 1767225600000);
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

    TempFolder folder;
    engine::TestStoreLedger ledger{folder.Path() / "ledger"};
    std::unique_ptr<Server> server = StartServer();
    RawClient client{*server};
};

TEST_F(GemShopTest, EachStoreOrderIsCreditedOnceAndOnlyWithTheStoresSignature) {
    using enum ComplateResultCode;
    Device device = client.SignUp();
    Device other = client.SignUp();
    const Receipt small = Buy("gem_pack_100");
    const Receipt large = Buy("gem_pack_500");
    const Receipt unknown = Buy("gem_pack_unknown");
    Receipt forged = Buy("gem_pack_100");
    forged.data.replace(forged.data.find("gem_pack_100"), 12, "gem_pack_500");
    const Receipt unsigned_ = {Buy("gem_pack_100").data, small.signature};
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
        {"the same again",
         [&]() -> Device& { return device; },
         {small, large},
         {unchecked_receipt, unchecked_receipt},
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
    std::vector<std::string> notes;
    for (const auto& entry : server->Log().EntriesFor("gemshop/complate")) {
        notes.push_back(entry.note);
    }
    EXPECT_EQ(notes, (std::vector<std::string>{
                         "", "", "store order reported first by another player", "", "", ""}));
}

TEST_F(GemShopTest, AnAnswerNamesThePurchaseTokenToConsumeAndTheProduct) {
    Device device = client.SignUp();
    const engine::StorePurchase p = ledger.Buy("gem_pack_500", "payload", 1767225600000);
    const Reply reply =
        client.Call(device, "/gemshop/complate", ComplateBody({{p.data, p.signature}}));
    const auto answer =
        JsonConverter::FromJson<GemShopComplateResponse>(ToJsonText(Object(reply.Response())));
    ASSERT_TRUE(answer && answer->resultDataList && answer->resultDataList->size() == 1);
    EXPECT_EQ(answer->resultDataList->front().transactionId, p.purchaseToken);
    EXPECT_EQ(answer->resultDataList->front().productId, "gem_pack_500");
}

TEST(GemShopServerTest, WithoutAStoreKeyNoPurchaseIsAccepted) {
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
    EXPECT_EQ(TextAt(*(*results)[0].As<Json::JsonObject>(), "resultCode"), "illegal_receipt");
}

TEST(GemShopServerTest, TheListAnswersTheProductsOnSale) {
    std::unique_ptr<Server> server = StartServer();
    RawClient client{*server};
    Device device = client.SignUp();
    const auto answer = JsonConverter::FromJson<GemShopListResponse>(
        ToJsonText(Object(client.Call(device, "/gemshop/list").Response())));
    ASSERT_TRUE(answer && answer->gemShopItemDataList);
    std::vector<std::string> ids;
    for (const auto& item : *answer->gemShopItemDataList) {
        ids.push_back(item.productId);
        EXPECT_GT(item.price, 0);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"gem_pack_100", "gem_pack_500"}));
}

}  // namespace
}  // namespace localserver::testing
