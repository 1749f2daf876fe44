#pragma once

#include <string_view>

#include "tools/localserver/call.h"
#include "tools/localserver/json_fields.h"

namespace localserver {

// The character stage of a card in the fixtures' `stagechara`; none for a card without one.
const Json::JsonObject* StagecharaCard(const Fixtures& fixtures, std::string_view charaCardId);

// Whether the open play is a character-stage play of this card.
bool IsStagecharaPlay(const Json::JsonObject& play, std::string_view charaCardId);

}  // namespace localserver
