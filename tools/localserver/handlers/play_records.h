#pragma once

#include <cstdint>

#include "tools/localserver/fixtures.h"
#include "tools/localserver/handlers/play_result.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/player.h"

namespace localserver {

// The lifetime figures of a player's finished stage plays, in `belongings.playRecord`, with
// the play and deck of the best score, as the profile shows them.

struct FinishedPlay {
    const Json::JsonObject& body;   // the finish as reported (its erasures and chests)
    const Json::JsonObject& stage;  // the stage master
    const PlayResult& result;       // the figures held against the play
    double seconds = 0;
    std::int64_t deckNo = 0;
    std::int64_t exp = 0;
    std::int64_t now = 0;
};
void KeepPlayRecord(Player& player, const Fixtures& fixtures, const FinishedPlay& play);
// One play and its deck as "profile/highScore/info" answers them.
Json::JsonObject PlayDetails(const Player& player, const Fixtures& fixtures,
                             const FinishedPlay& play);

// The record as kept; a player without one gets it now, dated `now` (when the server first
// counted the player's plays).
Json::JsonObject ReadPlayRecord(Player& player, std::int64_t now);

}  // namespace localserver
