#pragma once

#include <string_view>

#include "tools/localserver/call.h"
#include "tools/localserver/json_fields.h"

namespace localserver {

// A player's open stage-map play: what "puzzle/startGame" recorded (stage, deck, items, the
// characters and chests the play was given, when it started and its seconds, whether its
// continue was taken), kept in the player's belongings so that it is in the players database
// with the rest of the call.
const Json::JsonObject* OpenPuzzlePlay(const Player& player);
void SetOpenPuzzlePlay(Player& player, Json::JsonObject play);
void ClosePuzzlePlay(Player& player);

// The stage of the fixtures by its map and stage id; none for a stage there is not.
const Json::JsonObject* PuzzleStage(const Fixtures& fixtures, std::string_view stagemapId,
                                    std::string_view stageId);

// The client's StageData record of a fixture stage.
Json::JsonObject PuzzleStageData(const Json::JsonObject& stage, bool isCleared, bool isNewClear);
// The stages the player has cleared, by stage id.
const Json::JsonObject* PuzzleStagesCleared(const Player& player);

// Pays a finish's coins, as far as the wallet's maximum leaves room.
void PayPlayCoins(Player& player, std::int64_t coin);

}  // namespace localserver
