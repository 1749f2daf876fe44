#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "src/Common/Json/JsonValue.h"
#include "tools/localserver/fixtures.h"
#include "tools/localserver/player.h"

namespace localserver {

// A player's side of the gem shop, kept in the player's belongings: the packs bought of each
// product, the yen spent in the current month (a Japanese calendar month on the server clock)
// and the purchase payloads issued and not yet used. Read and written in one call.
class GemShopRecord {
public:
    explicit GemShopRecord(Player& player);

    std::int64_t Bought(std::string_view productId) const;
    std::int64_t SpentInMonthOf(std::int64_t now) const;
    // A new one-time payload that only a purchase of that product by this player redeems.
    std::string IssuePayload(std::string_view productId);
    // Uses the payload up when it was issued to this player for that product.
    bool RedeemPayload(std::string_view payload, std::string_view productId);
    // Counts one pack bought at `price` yen.
    void CountPurchase(std::string_view productId, std::int64_t price, std::int64_t now);

private:
    void Save();

    Player& player;
    Zavel::Common::Json::JsonObject record;
};

// Whether the product's sale window (`startDt` inclusive, `endDt` exclusive) holds `now`; a
// date that is missing or unreadable closes it.
bool GemShopOnSale(const Zavel::Common::Json::JsonObject& item, std::int64_t now);
// The band's monthly budget in yen ("monthlyBudget" of the gem shop fixture); none for a band
// without a limit.
std::optional<std::int64_t> GemShopBudget(const Fixtures& fixtures, std::string_view band);

}  // namespace localserver
