#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/localserver/call.h"
#include "tools/localserver/json_fields.h"

namespace localserver {

// What a start takes beside its stamina, priced from the server's own records (the item
// catalogue, the player's stock, the current support list), never from the client's totals.
// The stage-map and the character-stage starts price alike.
struct StartCharge {
    std::int64_t coin = 0;
    std::int64_t gem = 0;
    std::vector<std::string> fromStock;
    bool usesItems = false;  // a help item too: it is gone after the play
    bool freeSupport = false;

    bool TakesAnything() const { return usesItems || coin > 0 || gem > 0 || freeSupport; }
};

// The item names of the request's `puzzleItemList`, or none when one is no item of the
// catalogue (or twice).
std::optional<Json::JsonArray> StartItems(const Call& call);

// The whole price of a start with those items and that support under the stage's setup; else
// the call fails (`puzzleItemLocked`, `badRequest` for an item of no money type,
// `supportUnavailable`) and none is returned. Nothing is charged yet.
std::optional<StartCharge> PriceStart(Call& call, const Json::JsonObject& setup,
                                      const Json::JsonArray& items, std::int64_t supportUserNo);

// The refusal name when the wallet cannot pay the charge ("coinShort", "gemShort").
std::optional<std::string_view> ChargeShortfall(const Player& player, const StartCharge& charge);

// Takes the charge: coins and gems (free ones first), the stock items, the free support.
void TakeCharge(Player& player, const Fixtures& fixtures, const StartCharge& charge);

}  // namespace localserver
