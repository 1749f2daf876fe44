/*
 * Turns plain numbers into the start button's next step, testing in order of precedence so that
 * the first match wins.
 */
#include "Scenes/PuzzleSetup/PuzzleStartCheck.h"

namespace Zavel::Scenes::PuzzleSetup {

PuzzleStartCheck ChoosePuzzleStartCheck(std::int32_t stamina, std::int64_t totalCoin,
                                        std::int64_t totalNeedCoin, std::int64_t maxCoin,
                                        bool isPropFull) {
    if (stamina == 0) {
        return PuzzleStartCheck::AskHeartShop;
    }
    // With a cap of 900 and a cost of 100, 1000 coins reach the limit and 999 do not.
    const bool isCoinLimit = totalCoin - totalNeedCoin >= maxCoin;
    // Tested before the single limits, which would otherwise hide it.
    if (isCoinLimit && isPropFull) {
        return PuzzleStartCheck::WarnBothLimits;
    }
    if (isCoinLimit) {
        return PuzzleStartCheck::WarnCoinLimit;
    }
    if (isPropFull) {
        return PuzzleStartCheck::WarnPropLimit;
    }
    return PuzzleStartCheck::Start;
}

}  // namespace Zavel::Scenes::PuzzleSetup
