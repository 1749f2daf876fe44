#pragma once

#include <optional>

#include "tools/localserver/call.h"
#include "tools/localserver/json_fields.h"

namespace localserver {

// The running event of "ranking/listAll" (a RankingEventData record): its name and period are
// those of the fixture's first event ranking, its rows one per event ranking with the player's
// standing in the current period, whether the player owns a card of its character and whether
// a character gacha on sale draws one. None when the fixture holds no event ranking.
std::optional<Json::JsonObject> EventRankingListing(Call& call);

}  // namespace localserver
