#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tools/localserver/call.h"
#include "tools/localserver/handlers/play_result.h"
#include "tools/localserver/json_fields.h"

namespace localserver {

// A player's character-stage boards: the masses and lines of each card's board come from the
// fixtures' `stagechara.charaCards`; what the player has done on them (each mass's state,
// records and easy mode, the all-clear paid) is kept in `belongings.stagecharaBoards`, so the
// server alone decides when a mission is met.

// Whether the player may enter the card's stage: the card is owned and its use points reach
// the stage's `needOpenUsePoint`.
bool IsStagecharaEnterable(const Player& player, const Fixtures& fixtures,
                           const Json::JsonObject& card);
bool OwnsCharaCard(const Player& player, const Fixtures& fixtures, std::string_view charaCardId);

// The card's mass and line maps as the board draws them (StagecharaMassResVo and
// StagecharaLineResVo by id, in the fixture's order), with the player's states and records.
Json::JsonObject StagecharaMassMap(const Player& player, const Fixtures& fixtures,
                                   const Json::JsonObject& card);
Json::JsonObject StagecharaLineMap(const Json::JsonObject& card);
// Masses cleared (or waiting to show their clearing) and all masses of the card's board.
std::int64_t StagecharaClearedMasses(const Player& player, const Json::JsonObject& card);
std::int64_t StagecharaMassCount(const Json::JsonObject& card);

// Whether the player has opened the card's board before, and noting that it has.
bool HasVisitedStagechara(const Player& player, std::string_view charaCardId);
void NoteStagecharaVisit(Player& player, std::string_view charaCardId);

// An accepted play's counts added to every open mass: a met mission moves its mass to
// `waitClearAnimation` and pays its reward (coins, gems and hearts at once, anything else to
// the present box), its closed neighbours over active lines move to `waitOpenAnimation`, and
// the all-clear reward is paid once when every mass is met.
void ApplyStagecharaPlay(Player& player, const Fixtures& fixtures, const Json::JsonObject& card,
                         const Json::JsonObject& finish, const PlayResult& result,
                         std::int64_t nowMs);

enum class MassAnimationRefusal { none, unknownMass };
// Moves the listed masses that wait for an animation to their final state; ids repeated or
// already final change nothing. Refused, changing nothing, when an id is no mass of the card.
MassAnimationRefusal FinishStagecharaMassAnimations(Player& player, const Json::JsonObject& card,
                                                    const Json::JsonArray& massIds);

// Easy mode for one mass, priced by the fixture's `easyGemQty`, free gems first.
enum class MassEasyRefusal { none, unknownMass, notOpen, alreadyEasy, gemShort };
MassEasyRefusal BuyStagecharaMassEasy(Player& player, const Json::JsonObject& card,
                                      std::string_view massId);

}  // namespace localserver
