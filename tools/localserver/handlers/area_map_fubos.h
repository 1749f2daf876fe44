#pragma once

#include "tools/localserver/call.h"
#include "tools/localserver/json_fields.h"

namespace localserver {

// The mascots of content/server/area_map.json that stand by an open building, as
// "areaMap/info" lists them. Each is remembered in the player's belongings as shown, so that
// only a mascot this player was shown and has not tapped yet answers "areaMap/fuboEvent".
// A use-point mascot stands only for a card the player owns.
Json::JsonArray ShowAreaMapFubos(Call& call, const Json::JsonObject& openBuildings);

}  // namespace localserver
