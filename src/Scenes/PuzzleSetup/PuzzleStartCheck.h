#pragma once

#include <cstdint>

namespace Zavel::Scenes::PuzzleSetup {

// What the start button leads to before a play: the heart shop question without stamina, a
// warning when the coins would stay at the cap or the prop box is full, or the start itself.
enum class PuzzleStartCheck {
    AskHeartShop,
    WarnBothLimits,  // plain Yes/No
    WarnCoinLimit,   // Yes/No with the way to the gacha
    WarnPropLimit,   // Yes/No with the way to deck edit
    Start,
};

// The coins left after the committed cost at or above the cap count as the coin limit.
PuzzleStartCheck ChoosePuzzleStartCheck(std::int32_t stamina, std::int64_t totalCoin,
                                        std::int64_t totalNeedCoin, std::int64_t maxCoin,
                                        bool isPropFull);

}  // namespace Zavel::Scenes::PuzzleSetup
