#pragma once

#include <cstdint>
#include <vector>

#include "tools/localserver/call.h"
#include "tools/localserver/json_fields.h"

namespace localserver {

// The authored notices of content/server/area_map.json that the server's clock has published,
// in the fixture's order: a notice still to come is told to no one.
std::vector<const Json::JsonObject*> PublishedNotices(const Call& call);

// The published notices marked `isPopup` that this player has not been shown yet, for the
// home's arrival to open. Each is remembered in the player's belongings as it is handed out, so
// that it opens once per player, also across a restart.
Json::JsonArray TakePopupNotices(Call& call);

}  // namespace localserver
