#pragma once

#include <optional>
#include <set>
#include <string>

#include "tools/localserver/call.h"
#include "tools/localserver/json_fields.h"

namespace localserver {

// The running event of "ranking/listAll" (a RankingEventData record): its name and period are
// those of the fixture's first event ranking, its rows one per event ranking with the player's
// standing in the current period, whether the player owns a card of its character and whether
// a character gacha on sale draws one. None when no event ranking runs now.
std::optional<Json::JsonObject> EventRankingListing(Call& call);

// The characters the player owns a card of: a ranking row's `isPossess`.
std::set<std::string> OwnedCharas(const Call& call);

}  // namespace localserver
