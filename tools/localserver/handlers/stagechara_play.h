#pragma once

#include <string_view>

#include "tools/localserver/call.h"
#include "tools/localserver/json_fields.h"

namespace localserver {

// The character stage of a card in the fixtures' `stagechara`; none for a card without one.
const Json::JsonObject* StagecharaCard(const Fixtures& fixtures, std::string_view charaCardId);

// The card of the call's `charaCardId` when the player may enter its stage; else the call
// fails (`badRequest` for a card without a stage, `stagecharaLocked` for one not open to the
// player) and none is returned.
const Json::JsonObject* EnterableStagecharaCard(Call& call);

// Whether the open play is a character-stage play of this card.
bool IsStagecharaPlay(const Json::JsonObject& play, std::string_view charaCardId);

}  // namespace localserver
