#pragma once

#include <string>

#include "tools/localserver/fixtures.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/player.h"

namespace localserver {

// What a finished stage-map play grows, computed here from the fixtures and the player's card
// store, never from the client's report: the deck's card's experience and levels, its use
// points, and the items of the chests the play opened.

// The deck's card as the party, with its growth entries (one per level passed); keeps its new
// experience in the store. Empty for a deck without a card.
Json::JsonArray GrowDeckMembers(Player& player, const Fixtures& fixtures, std::int64_t deckNo);

// The main card's use points before and after, by reason, with the rewards whose threshold
// the gain passed; none without a member.
std::optional<Json::JsonObject> GrowMainCardUsePoints(Player& player, const Fixtures& fixtures,
                                                      const Json::JsonObject& stage,
                                                      const Json::JsonArray& members, bool isClear);

// The card's use-point rewards (of `usePointGrowth` in `rules`) whose threshold lies in
// (from, to], in threshold order.
Json::JsonArray ReachedUsePointRewards(const Json::JsonObject* rules, const std::string& id,
                                       std::int64_t from, std::int64_t to);

// The items of the opened chests, each marked new the first time the player gets it.
Json::JsonArray ChestDrops(Player& player, const Json::JsonObject& stage,
                           const Json::JsonObject& body);

}  // namespace localserver
