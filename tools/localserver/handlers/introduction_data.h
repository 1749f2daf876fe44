#pragma once

#include "tools/localserver/call.h"
#include "tools/localserver/json_fields.h"

namespace localserver {

// The introduction record of introduction.json with the player's own progress, name and score.
Json::JsonObject IntroductionData(const Call& call);

}  // namespace localserver
