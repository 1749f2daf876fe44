#pragma once

#include <cstdint>

#include "tools/localserver/json_fields.h"
#include "tools/localserver/player.h"

namespace localserver {

// The class the player stands in for a ranking: the ranking's `classes` ladder, lowest first,
// from its `startClassId` up. The record is the answers' RankingClassData.
Json::JsonObject PlayerClass(const Player& player, const Json::JsonObject& ranking);

// A closed period's rank moves the player one class up when it is within their class's
// `promoteRankMax`; the promotion waits to be told on the next home arrival.
void PromoteByRank(Player& player, const Json::JsonObject& ranking, std::int64_t rank);

// A closed period's rank reward was paid: the home's next arrival says so.
void MarkRankingRewardPaid(Player& player);

// What the rankings have to tell the home, once: whether a rank reward was paid since the
// last arrival, and the promotions since then (RankingClassPromotion records, oldest first).
struct RankingNews {
    bool isRewardPaid = false;
    Json::JsonArray promotions;
};
RankingNews TakeRankingNews(Player& player);

}  // namespace localserver
