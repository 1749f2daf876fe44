/*
 * Keeps running totals of the gems and coins a setup commits, and lets a rise through only when
 * the user's balance covers the new total. AddBuyItem works in a fixed order: work out the new
 * total, compare it, store it, then run the caller's callback. A refused rise leaves the total as
 * it was, skips the callback and opens a yes/no dialog leading to a shop.
 */
#include "Scenes/Common/PuzzleSetup/PuzzleCostMoneyChecker.h"

#include "Common/Dialog/SystemDialog.h"
#include "Common/User/UserManager.h"
#include "Scenes/Common/Header/HeaderShops.h"
#include "Scenes/Common/PuzzleSetup/UnsupportedMoneyType.h"

namespace Zavel::Scenes::Common::PuzzleSetup {

using Header::HeaderShops;
using Zavel::Common::Dialog::SystemDialog;
using Zavel::Common::User::UserManager;

void PuzzleCostMoneyChecker::AddBuyItem(ItemType itemType, std::int32_t moneyQty,
                                        const std::function<void()>& onSucces) {
    const auto& user = *UserManager::Instance().UserData();
    // Only a rise needs the balance: a give-back must pass even after the balance fell, or an
    // item could not be switched off again.
    if (itemType == ItemType::gem) {
        // The sum is taken in 64 bits so it cannot overflow before the comparison. With 30
        // committed and a balance of 50, adding 25 gives 55 and is refused, while adding 20 gives
        // exactly 50 and passes.
        const std::int64_t total = std::int64_t{totalNeedGem} + moneyQty;
        if (moneyQty > 0 && user.GetTotalFuboGem() < total) {
            SystemDialog::CreateYesNoDialogFromMessageMasterId(
                "G_puzzleSetup_check_006", [] { HeaderShops::Current().OpenFuboGemShop(); }, {});
            return;
        }
        totalNeedGem = static_cast<std::int32_t>(total);
    } else if (itemType == ItemType::coin) {
        const std::int64_t total = std::int64_t{totalNeedCoin} + moneyQty;
        if (moneyQty > 0 && user.GetTotalFuboCoin() < total) {
            SystemDialog::CreateYesNoDialogFromMessageMasterId(
                "G_puzzleSetup_check_005", [] { HeaderShops::Current().OpenCoinTradeShopDialog(); },
                {});
            return;
        }
        totalNeedCoin = static_cast<std::int32_t>(total);
    } else {
        ThrowUnsupportedMoneyType(itemType);
    }
    // The total is already updated here, so the callback can read the new value; an empty callback
    // is skipped.
    if (onSucces) {
        onSucces();
    }
}

void PuzzleCostMoneyChecker::Reset() {
    totalNeedCoin = 0;
    totalNeedGem = 0;
}

}  // namespace Zavel::Scenes::Common::PuzzleSetup
