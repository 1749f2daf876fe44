// What the setup's start button leads to: the heart shop question first, then the coin-cap and
// prop-box warnings, or the start.
#include <gtest/gtest.h>

#include "Scenes/PuzzleSetup/PuzzleStartCheck.h"

namespace Zavel::Scenes::PuzzleSetup {
namespace {

// Rows share a cap of 10000, and what is already committed comes off the coins before the
// comparison: 10000 - 300 = 9700 starts, while 10500 - 300 = 10200 still warns. Reaching the cap
// counts as being over it, so 9999 starts and 10000 warns. Stamina 0 wins even when both limits
// are hit, which the first row pins down.
TEST(PuzzleStartCheckTest, StaminaFirstThenTheCoinCapAndThePropBox) {
    const struct {
        const char* name;
        std::int32_t stamina;
        std::int64_t coins;
        std::int64_t committed;
        bool isPropFull;
        PuzzleStartCheck expected;
    } cases[] = {
        {"no stamina beats both limits", 0, 10000, 0, true, PuzzleStartCheck::AskHeartShop},
        {"no stamina alone", 0, 100, 0, false, PuzzleStartCheck::AskHeartShop},
        {"coins exactly at the cap", 3, 10000, 0, false, PuzzleStartCheck::WarnCoinLimit},
        {"300 committed take the coins below the cap", 3, 10000, 300, false,
         PuzzleStartCheck::Start},
        {"1 committed does too", 3, 10000, 1, false, PuzzleStartCheck::Start},
        {"above the cap even after the cost", 3, 10500, 300, false,
         PuzzleStartCheck::WarnCoinLimit},
        {"the prop box full", 3, 100, 0, true, PuzzleStartCheck::WarnPropLimit},
        {"both limits", 1, 10000, 0, true, PuzzleStartCheck::WarnBothLimits},
        {"neither", 1, 9999, 0, false, PuzzleStartCheck::Start},
    };
    for (const auto& c : cases) {
        // The row's name goes into the failure text, since all rows fail at this same line.
        EXPECT_EQ(ChoosePuzzleStartCheck(c.stamina, c.coins, c.committed, 10000, c.isPropFull),
                  c.expected)
            << c.name;
    }
}

}  // namespace
}  // namespace Zavel::Scenes::PuzzleSetup
