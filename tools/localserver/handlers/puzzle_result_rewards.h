#pragma once

#include <optional>
#include <string>

#include "tools/localserver/json_fields.h"
#include "tools/localserver/player.h"

namespace localserver {

// What a finished stage-map play earns beyond the party's growth, computed from the fixtures
// and the player's own stored values, never from the client's report: the player's levels
// and their rewards, the player's and the main card's high scores, and the rankings' ranks
// and score rewards. Every reward is paid here.

// Adds `exp` and passes every level of `playerGrowth` it reaches, paying their rewards; the
// rewards of all the levels passed in one record, or none when no level was passed.
std::optional<Json::JsonObject> GrowPlayerLevel(Player& player, const Json::JsonObject& puzzle,
                                                std::int64_t exp);

// Whether `score` beats the best kept under `list` for `id`; a better score is kept.
bool KeepBestScore(Player& player, std::string_view list, const std::string& id,
                   std::int64_t score);

struct RankingResult {
    // RankingRankUpdateData records: a first entry, or a rank that rose.
    Json::JsonArray rankUpdates;
    // RankingScoreRewardData records: the thresholds this play's score passed first.
    Json::JsonArray scoreRewards;
};
// The rankings of `rankings` that count `stageId`, after a play that scored `score`.
RankingResult RankStagePlay(Player& player, const Json::JsonObject& puzzle,
                            const std::string& stageId, std::int64_t score);

}  // namespace localserver
