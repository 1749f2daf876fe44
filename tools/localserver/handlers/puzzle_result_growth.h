#pragma once

#include "tools/localserver/json_fields.h"
#include "tools/localserver/player.h"

namespace localserver {

// What a finished stage-map play grows, computed here from the fixtures and the player's own
// stored values, never from the client's report: each member's experience and levels, the
// main card's use points, and the items of the chests the play opened.

// The members with their growth entries (one per level passed); keeps their new experience.
Json::JsonArray GrowPartyMembers(Player& player, const Json::JsonObject& puzzle,
                                 const Json::JsonArray& members);

// The main card's use points before and after, by reason, with the rewards whose threshold
// the gain passed; none without a member.
std::optional<Json::JsonObject> GrowMainCardUsePoints(Player& player,
                                                      const Json::JsonObject& puzzle,
                                                      const Json::JsonObject& stage,
                                                      const Json::JsonArray& members, bool isClear);

// The items of the opened chests, each marked new the first time the player gets it.
Json::JsonArray ChestDrops(Player& player, const Json::JsonObject& stage,
                           const Json::JsonObject& body);

}  // namespace localserver
