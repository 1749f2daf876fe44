#pragma once

#include <cstdint>

#include "tools/localserver/json_fields.h"

namespace localserver {

// The combos the props of a start answer (`propSkillSet1` to `propSkillSet3`, each skill of
// them) add when the play starts: their `startComboNumBonus` summed, none when that is not
// above 0, as the play counts it.
std::int64_t PropStartCombo(const Json::JsonObject& startAnswer);

}  // namespace localserver
