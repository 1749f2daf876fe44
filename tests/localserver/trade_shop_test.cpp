// The trade shops on the server: gems (free ones first) for coins or hearts at the fixture's
// prices, limited and first-time products kept per player, and every refusal changing nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/billing/json_text.h"
#include "engine/billing/test_store_ledger.h"
#include "tests/localserver/temp_folder.h"
#include "tests/localserver/test_server.h"
#include "tools/localserver/json_fields.h"

namespace localserver::testing {
namespace {

struct Wallet {
    std::int64_t freeGems = 0;
    std::int64_t paidGems = 0;
    std::int64_t coins = 0;
    std::int32_t hearts = 0;
    bool operator==(const Wallet&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Wallet& w) {
    return out << "{free " << w.freeGems << ", paid " << w.paidGems << ", coins " << w.coins
               << ", hearts " << w.hearts << "}";
}

// The project's fixtures with a wallet that holds only 30,000 coins, so that its maximum is
// within a few trades.
std::filesystem::path SmallWalletFixtures(const std::filesystem::path& folder) {
    std::filesystem::copy(ZAVEL_LOCALSERVER_FIXTURES, folder);
    const std::filesystem::path newPlayer = folder / "new_player.json";
    std::ifstream in(newPlayer);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    in.close();
    const std::string from = "\"maxFuboCoin\": 9999999";
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos);
    text.replace(at, from.size(), "\"maxFuboCoin\": 30000");
    std::ofstream(newPlayer) << text;
    return folder;
}

struct TradeShopTest : ::testing::Test {
    TradeShopTest() {
        ServerOptions options;
        options.keyFolder = TestKeyFolder();
        options.fixtureFolder = SmallWalletFixtures(folder.Path() / "server");
        server = std::make_unique<Server>(std::move(options));
        client = std::make_unique<RawClient>(*server);
        server->Api().TrustStoreKey(*StoreReceiptKey::FromBase64(ledger.PublicKeyBase64()));
    }

    // 100 paid gems through the gem shop, beside the new player's 50 free ones.
    void BuyPaidGems(Device& device) {
        const Reply check =
            client->Call(device, "/gemshop/check",
                         R"({"productId":"gem_pack_100","ageVerificationType":"high"})");
        const engine::StorePurchase p =
            ledger.Buy("gem_pack_100", TextAt(check.Response(), "developerPayload").value_or(""),
                       1767225600000);
        client->Call(
            device, "/gemshop/complate",
            R"({"osType":"android","iosReceiptData":null,"androidReceiptList":[{"receipt":)" +
                engine::JsonString(p.data) + R"(,"signature":)" + engine::JsonString(p.signature) +
                "}]}");
    }
    Wallet WalletOf(const Device& device) {
        Wallet wallet;
        server->Api().WithPlayer(device.deviceId, [&](const Player& p) {
            wallet = {p.freeFuboGem, p.paidFuboGem, p.freeFuboCoin + p.paidFuboCoin, p.heart};
        });
        return wallet;
    }
    std::vector<std::string> Offer(const Json::JsonObject& response) {
        std::vector<std::string> ids;
        if (const Json::JsonArray* list = ArrayAt(response, "shopItemDataList")) {
            for (const Json::JsonValue& value : *list) {
                ids.push_back(TextAt(*value.As<Json::JsonObject>(), "productId").value_or("?"));
            }
        }
        return ids;
    }
    std::vector<std::string> List(Device& device, std::string_view shopType) {
        return Offer(
            client->Call(device, "/shop/list", R"({"shopType":")" + std::string(shopType) + R"("})")
                .Response());
    }
    static std::string ErrorCode(const Reply& reply) {
        const Json::JsonObject* error = ObjectAt(reply.Common(), "error");
        return error ? TextAt(*error, "code").value_or("?") : "";
    }

    TempFolder folder;
    engine::TestStoreLedger ledger{folder.Path() / "ledger"};
    std::unique_ptr<Server> server;
    std::unique_ptr<RawClient> client;
};

TEST_F(TradeShopTest, EachShopListsWhatThePlayerMayStillTrade) {
    Device device = client->SignUp();
    EXPECT_EQ(List(device, "coin_shop"),
              (std::vector<std::string>{"coin_first_10000", "coin_1000", "coin_12000",
                                        "coin_daily_5000"}));
    EXPECT_EQ(List(device, "heart_shop"),
              (std::vector<std::string>{"heart_1", "heart_5", "heart_first_5"}));
    const Reply unknown = client->Call(device, "/shop/list", R"({"shopType":"gacha_shop"})");
    EXPECT_EQ(ErrorCode(unknown), "S1003");
}

TEST_F(TradeShopTest, TradesTakeFreeGemsFirstKeepLimitsAndRefuseWhatCannotBePaidOrHeld) {
    Device device = client->SignUp();
    BuyPaidGems(device);
    ASSERT_EQ(WalletOf(device), (Wallet{50, 100, 1000, 5}));
    struct Step {
        const char* productId;
        const char* error;  // empty when traded
        Wallet after;
    };
    const std::vector<Step> steps = {
        {"coin_first_10000", "", {40, 100, 11000, 5}},
        {"coin_first_10000", "S3601", {40, 100, 11000, 5}},  // first time only
        // 100 gems: the 40 free ones, then 60 paid; 10,000 coins and a 2,000 bonus.
        {"coin_12000", "", {0, 40, 23000, 5}},
        {"heart_5", "S3003", {0, 40, 23000, 5}},  // 45 gems of 40
        {"heart_1", "", {0, 30, 23000, 6}},
        {"coin_daily_5000", "", {0, 10, 28000, 6}},
        {"coin_1000", "", {0, 0, 29000, 6}},
        {"coin_daily_5000", "S3602", {0, 0, 29000, 6}},  // past 30,000 coins, before the price
        {"no_such_product", "S3601", {0, 0, 29000, 6}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.productId);
        const Reply reply = client->Call(device, "/shop/buy",
                                         R"({"productId":")" + std::string(step.productId) +
                                             R"(","shopItemDataList":[],"price":0})");
        EXPECT_EQ(ErrorCode(reply), step.error);
        EXPECT_EQ(WalletOf(device), step.after);
    }
    EXPECT_EQ(List(device, "coin_shop"),
              (std::vector<std::string>{"coin_1000", "coin_12000", "coin_daily_5000"}));
}

TEST_F(TradeShopTest, ALimitedProductLeavesTheOfferOnceBoughtOut) {
    Device device = client->SignUp();
    BuyPaidGems(device);
    std::vector<std::vector<std::string>> offers;
    for (int i = 0; i < 3; ++i) {
        offers.push_back(Offer(
            client->Call(device, "/shop/buy", R"({"productId":"coin_daily_5000"})").Response()));
    }
    const std::vector<std::string> withIt = {"coin_first_10000", "coin_1000", "coin_12000",
                                             "coin_daily_5000"};
    const std::vector<std::string> without = {"coin_first_10000", "coin_1000", "coin_12000"};
    EXPECT_EQ(offers, (std::vector{withIt, withIt, without})) << "the answer is the new offer";
    EXPECT_EQ(ErrorCode(client->Call(device, "/shop/buy", R"({"productId":"coin_daily_5000"})")),
              "S3601");
    EXPECT_EQ(List(device, "heart_shop").size(), 3u) << "the other shop is untouched";
}

}  // namespace
}  // namespace localserver::testing
