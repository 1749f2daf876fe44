#pragma once

#include <string_view>

#include "src/Common/Json/JsonValue.h"
#include "tools/localserver/fixtures.h"
#include "tools/localserver/player.h"

namespace localserver {

// The trade shops ("tradeShop" of menu.json): gems traded for coins ("coin_shop") or hearts
// ("heart_shop") at the server's prices. The player's trades of limited and first-time
// products are kept in the player's belongings.

// Every product of the shop; none for a shop the fixture does not hold.
const Zavel::Common::Json::JsonArray* TradeShopProducts(const Fixtures& fixtures,
                                                        std::string_view shopType);
// Whether the player may still trade the product: a limited one until its limit is reached, a
// first-time one until it is traded once.
bool TradeShopOffers(const Zavel::Common::Json::JsonObject& product, const Player& player);
// The shop's products the player may still trade, in the fixture's order.
Zavel::Common::Json::JsonArray TradeShopOffer(const Fixtures& fixtures, const Player& player,
                                              std::string_view shopType);
std::int64_t TradesOf(const Player& player, std::string_view productId);
void CountTrade(Player& player, std::string_view productId);

}  // namespace localserver
