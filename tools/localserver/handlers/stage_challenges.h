#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tools/localserver/call.h"
#include "tools/localserver/handlers/play_result.h"
#include "tools/localserver/json_fields.h"

namespace localserver {

// The cumulative star challenges of a fixture stage (`challengeList`, targets in
// `conditionData`). The player's sum per stage is kept in the belongings (`challengeSums`); a
// finish adds the play's erased size to it. A finish that leaves stars open on a stage with a
// `challengeBoost` fixture offers to count that play's gain again at the fixture's rate, for
// the fixture's price; the offer is kept (`challengeBoostOffer`) until the next finish or
// until "stage/challenge/boost" takes it.

// Whether the play clears the stage: its clear challenge met by the play's figures, or for a
// stage without one (or of a condition these figures do not tell) its `clearScore`.
bool IsStageClear(const Json::JsonObject& stage, const PlayResult& play);

// Answers the stage's challenges, and the boost offer, after a finish that erased `gain`
// blocks. A stage without challenges changes nothing.
void AnswerStageChallenges(Call& call, const Json::JsonObject& stage, std::int64_t gain,
                           bool isStageCleared, bool isStageNewClear);

// The stage's challenge records as a stage map shows them: each star reached by the player's
// sum, and new when the sum last told (`toldSum`) had not reached it; the clear challenge
// follows the stage's clear. Returns the sum to remember as told.
std::int64_t StageMapChallenges(Json::JsonObject& stageData, const Json::JsonObject& stage,
                                const Player& player, std::int64_t toldSum, bool isStageCleared,
                                bool isStageNewClear);

struct BoostOffer {
    std::string stagemapId;
    std::string stageId;
    std::int64_t gemQty = 0;
    std::int64_t boostedSum = 0;
    bool isStageCleared = false;
};
std::optional<BoostOffer> KeptBoostOffer(const Player& player);
// Takes the offer: the stage's sum becomes the boosted one, the offer is gone, and the
// stage's challenges are answered as the boost leaves them.
void TakeBoostOffer(Call& call, const BoostOffer& offer);

}  // namespace localserver
