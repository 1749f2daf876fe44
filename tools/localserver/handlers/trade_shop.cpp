/*
 * Decides which trade shop products a player can still get by setting the fixture's product rules
 * against per-product trade counts. The counts live in one object in the player's belongings,
 * keyed by product id. Filtering a shop only reads them; a count changes only through CountTrade.
 */
#include "tools/localserver/handlers/trade_shop.h"

#include <utility>

#include "tools/localserver/json_fields.h"

namespace localserver {
namespace {

// Names both the shops in the menu fixture and the counts in the player's belongings.
constexpr std::string_view kKey = "tradeShop";

}  // namespace

const Json::JsonArray* TradeShopProducts(const Fixtures& fixtures, std::string_view shopType) {
    const Json::JsonObject* shops = ObjectAt(fixtures.menu, kKey);
    return shops ? ArrayAt(*shops, shopType) : nullptr;
}

bool TradeShopOffers(const Json::JsonObject& product, const Player& player) {
    const std::int64_t traded = TradesOf(player, TextAt(product, "productId").value_or(""));
    const std::int64_t limit = IntegerAt(product, "purchaseLimit").value_or(0);
    // A missing limit, or one below 1, means unlimited. With a limit of 3, a player with 2 trades
    // still passes and one with 3 does not.
    if (limit >= 1 && traded >= limit) {
        return false;
    }
    // Checked on top of the limit: a first-time product goes after one trade even if its limit is
    // higher.
    return TextAt(product, "saleType") != "first_time" || traded == 0;
}

Json::JsonArray TradeShopOffer(const Fixtures& fixtures, const Player& player,
                               std::string_view shopType) {
    Json::JsonArray offer;
    if (const Json::JsonArray* products = TradeShopProducts(fixtures, shopType)) {
        for (const Json::JsonValue& value : *products) {
            const Json::JsonObject* product = value.As<Json::JsonObject>();
            if (product && TradeShopOffers(*product, player)) {
                offer.push_back(value);
            }
        }
    }
    return offer;
}

std::int64_t TradesOf(const Player& player, std::string_view productId) {
    const Json::JsonObject* traded = ObjectAt(player.belongings, kKey);
    return traded ? IntegerAt(*traded, productId).value_or(0) : 0;
}

void CountTrade(Player& player, std::string_view productId) {
    const Json::JsonObject* kept = ObjectAt(player.belongings, kKey);
    // The lookup gives read-only access, so the counts are copied, changed and put back whole; the
    // other products' counts survive that way.
    Json::JsonObject traded = kept ? *kept : Json::JsonObject{};
    Put(traded, productId, Integer(TradesOf(player, productId) + 1));
    Put(player.belongings, kKey, Object(std::move(traded)));
}

}  // namespace localserver
