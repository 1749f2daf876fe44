#pragma once

#include <cstdint>

#include "tools/localserver/fixtures.h"
#include "tools/localserver/player.h"

namespace localserver {

// The character-stage stamina, on the server's clock and kept in `belongings.stagecharaStamina`:
// one back every `needStaminaUpdateTime` seconds up to `maxStaminaQty` (fixtures'
// `stagechara`); a new player starts full.
struct StagecharaStamina {
    std::int64_t qty = 0;
    std::int64_t updateTime = 0;  // Unix seconds of the next recovery; 0: none pending
    std::int64_t interval = 0;
    std::int64_t max = 0;
};

// The stamina at `nowMs`, every recovery due counted (arithmetically, however far behind).
StagecharaStamina ReadStagecharaStamina(const Player& player, const Fixtures& fixtures,
                                        std::int64_t nowMs);
// Takes one; false, and nothing taken, when none is left. One taken from the maximum starts
// the clock.
bool SpendStagecharaStamina(Player& player, const Fixtures& fixtures, std::int64_t nowMs);

}  // namespace localserver
