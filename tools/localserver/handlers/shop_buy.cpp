// "shop/buy": one trade of gems (free ones first) for coins or hearts at the fixture's price,
// never the client's. Refused, changing nothing: a product not offered to the player (sold
// out, traded once already, unknown), too few gems, or coins past the wallet's maximum. The
// answer is the shop's offer after the trade.
#include <algorithm>
#include <string>

#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/trade_shop.h"
#include "tools/localserver/json_fields.h"

namespace localserver {
namespace {

struct Offered {
    std::string shopType;
    const Json::JsonObject* product = nullptr;
};

Offered Find(const Call& call, const std::string& productId) {
    for (const char* shopType : {"coin_shop", "heart_shop"}) {
        const Json::JsonArray* products = TradeShopProducts(call.fixtures, shopType);
        if (products == nullptr) {
            continue;
        }
        for (const Json::JsonValue& value : *products) {
            const Json::JsonObject* product = value.As<Json::JsonObject>();
            if (product && TextAt(*product, "productId") == productId &&
                TradeShopOffers(*product, *call.player)) {
                return {shopType, product};
            }
        }
    }
    return {};
}

std::int64_t Quantity(const Json::JsonObject* item) {
    return item ? std::max<std::int64_t>(IntegerAt(*item, "qty").value_or(0), 0) : 0;
}

void ShopBuy(Call& call) {
    Player& player = *call.player;
    const std::string productId = TextAt(call.body, "productId").value_or("");
    const Offered offered = Find(call, productId);
    if (offered.product == nullptr) {
        call.Fail("shopSoldOut");
        return;
    }
    const Json::JsonObject* item = ObjectAt(*offered.product, "itemData");
    const Json::JsonObject* bonus = ObjectAt(*offered.product, "bonusItemData");
    const Json::JsonObject* money = ObjectAt(*offered.product, "moneyItemData");
    const std::string itemType = item ? TextAt(*item, "itemType").value_or("") : "";
    if (money == nullptr || TextAt(*money, "itemType") != "gem" ||
        (itemType != "coin" && itemType != "heart") ||
        (bonus && TextAt(*bonus, "itemType") != itemType)) {
        // The fixture's fault, not the player's: refused all the same.
        call.Fail("badRequest");
        return;
    }
    const std::int64_t qty = Quantity(item) + Quantity(bonus);
    if (itemType == "coin" &&
        player.freeFuboCoin + player.paidFuboCoin + qty > player.maxFuboCoin) {
        call.Fail("coinMax");
        return;
    }
    if (!player.PayGems(Quantity(money))) {
        call.Fail("gemShort");
        return;
    }
    player.Credit(itemType, qty);
    CountTrade(player, productId);
    Put(call.response, "shopItemDataList",
        Json::JsonValue(TradeShopOffer(call.fixtures, player, offered.shopType)));
}

const RegisterHandler shopBuyHandler("shop/buy", Session::Needed, &ShopBuy);

}  // namespace
}  // namespace localserver
