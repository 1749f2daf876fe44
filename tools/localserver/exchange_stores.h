#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "src/Common/Json/JsonValue.h"
#include "tools/localserver/fixtures.h"
#include "tools/localserver/player.h"

namespace localserver {

// The exchange stores of exchange.json as the server runs them on its clock: the two cycle
// stores change their goods every cycle (a new `cycleId`, the rotation's next list), the two
// limited stores exist during their periods only (the next of the fixture's `limitedIds` each
// period). What each player exchanged is counted per store, cycle or period and good in
// `belongings` "exchanges"; the
// exchange currencies (medals, event points) are held in "exchangeCurrency".

// One store as it stands now; `fixture` is null when the store does not run now.
struct ExchangeStore {
    std::string storeType;
    bool cycle = false;
    // The cycle id as text, or the limited id.
    std::string storeId;
    std::int64_t cycleId = 0;
    // The cycle or period's number, from 1.
    std::int64_t period = 0;
    std::int64_t openTime = 0;
    std::int64_t closeTime = 0;
    const Zavel::Common::Json::JsonObject* fixture = nullptr;
    const Zavel::Common::Json::JsonArray* goods = nullptr;
};

ExchangeStore CurrentExchangeStore(const Fixtures& fixtures, std::string_view storeType,
                                   std::int64_t now);

// The "exchange/load" answer for the player: the currencies and the four stores.
Zavel::Common::Json::JsonObject ExchangeLoadAnswer(Player& player, const Fixtures& fixtures,
                                                   std::int64_t now);
// The `ExchangeCurerncyData` record of the player's balances.
Zavel::Common::Json::JsonObject ExchangeCurrencyRecord(Player& player, const Fixtures& fixtures,
                                                       std::int64_t now);
// A good's record as the client gets it, with the player's count.
Zavel::Common::Json::JsonObject ExchangeGoodsRecord(const Player& player,
                                                    const ExchangeStore& store,
                                                    const Zavel::Common::Json::JsonObject& good,
                                                    std::int64_t now);

// The good of the store with that id; null when the store does not hold it now.
const Zavel::Common::Json::JsonObject* FindExchangeGood(const ExchangeStore& store,
                                                        std::string_view goodsId);

// The server error name of a refusal, or none when the exchange may go ahead: a good sold
// out (its count reached) or a price the player cannot pay.
std::optional<std::string> ExchangeRefusal(Player& player, const Fixtures& fixtures,
                                           const ExchangeStore& store,
                                           const Zavel::Common::Json::JsonObject& good,
                                           std::int64_t now);
// Pays the good's price, counts the exchange and gives the good: coins, gems and hearts to the
// wallet (coins past its maximum to the present box), a card into the card store (one owned
// already to the present box, where receiving it turns it as a drawn copy), anything else to
// the present box. Call only after ExchangeRefusal gave none.
void Exchange(Player& player, const Fixtures& fixtures, const ExchangeStore& store,
              const Zavel::Common::Json::JsonObject& good, std::int64_t now);

}  // namespace localserver
