#pragma once

#include <cstdint>

#include "src/Common/Json/JsonValue.h"

namespace localserver {

// The "bonus" tuning of multiplayer_room.json (empty when missing).
const Zavel::Common::Json::JsonObject& MultiBonusTuning(
    const Zavel::Common::Json::JsonObject& room);

// The bonus game's longest time, whatever the tuning asks.
inline constexpr std::int32_t kMultiBonusSecondsMax = 99;

}  // namespace localserver
