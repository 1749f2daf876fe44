/*
 * Restores the stored item selection and support and checks that the player can pay for them.
 * Check zeroes the totals, lets checkItems and checkSupport add their prices and fill the two
 * optional results, and compares the sums with the user's coins and gems. The order matters
 * because both helpers add to the same totals.
 */
#include "Scenes/Common/PuzzleSetup/TakeOverChecker.h"

#include <algorithm>
#include <utility>

#include "Common/User/UserManager.h"
#include "Scenes/Common/PuzzleSetup/PuzzleItemSelectStatusHolder.h"
#include "Scenes/Common/PuzzleSetup/PuzzleSupportSettingsHolder.h"
#include "Scenes/Common/PuzzleSetup/UnsupportedMoneyType.h"

namespace Zavel::Scenes::Common::PuzzleSetup {

using Zavel::Common::Network::Http::Protocol::Data::ItemType;
using Zavel::Common::User::UserManager;

namespace {

// Returns a pointer into the caller's list, or null when the id is not offered, so it is valid
// only as long as that list is unchanged.
const TakeOverChecker::StageInfoPuzzleItem* FindItem(
    const std::vector<TakeOverChecker::StageInfoPuzzleItem>& items,
    TakeOverChecker::PuzzleItem id) {
    const auto found = std::find_if(items.begin(), items.end(),
                                    [id](const auto& item) { return item.itemId == id; });
    return found == items.end() ? nullptr : &*found;
}

}  // namespace

bool TakeOverChecker::Check(PuzzleType puzzleType, const std::string& stagemapId,
                            const std::vector<StageInfoPuzzleItem>& puzzleItemList,
                            const std::string& charaCardId, std::int32_t freeSupportCount) {
    TotalNeedCoin = 0;
    TotalNeedGem = 0;
    checkItems(puzzleType, stagemapId, puzzleItemList);
    checkSupport(puzzleType, stagemapId, charaCardId, freeSupportCount);

    const auto& user = *UserManager::Instance().UserData();
    // A shortage in either currency drops everything. Needing 500 coins with 400 at hand fails
    // even if the gems suffice, while a balance equal to the need passes.
    if (user.GetTotalFuboCoin() < TotalNeedCoin || user.GetTotalFuboGem() < TotalNeedGem) {
        TotalNeedCoin = 0;
        TotalNeedGem = 0;
        SelectPuzzleItemList.reset();
        SupportSettingsData.reset();
        return false;
    }
    return true;
}

void TakeOverChecker::checkItems(PuzzleType puzzleType, const std::string& stagemapId,
                                 const std::vector<StageInfoPuzzleItem>& puzzleItemList) {
    SelectPuzzleItemList.reset();
    const auto stored =
        PuzzleItemSelectStatusHolder::GetSelectPuzzleItemIdList(puzzleType, stagemapId);
    // With nothing stored the result stays unset, which differs from the empty list left when all
    // stored items are filtered out.
    if (!stored) {
        return;
    }
    std::vector<PuzzleItem> kept;
    std::int64_t coin = 0;
    std::int64_t gem = 0;
    for (const PuzzleItem id : *stored) {
        const StageInfoPuzzleItem* item = FindItem(puzzleItemList, id);
        // Stored items that this stage does not offer, or that are locked, are left out without an
        // error.
        if (!item || !item->isUnlocked) {
            continue;
        }
        // Kept before the price is looked at, so items that cost nothing remain selected.
        kept.push_back(id);
        // An owned item or another player's help costs nothing.
        if (!item->profileIconId.empty() || item->itemQty > 0) {
            continue;
        }
        if (item->moneyItemType == ItemType::coin) {
            coin += item->moneyQty;
        } else if (item->moneyItemType == ItemType::gem) {
            gem += item->moneyQty;
        } else {
            ThrowUnsupportedMoneyType(item->moneyItemType);
        }
    }
    // Added after the loop. For example, a 300 coin item plus an owned one gives 300, and a 200
    // coin support then raises the total to 500.
    TotalNeedCoin += static_cast<std::int32_t>(coin);
    TotalNeedGem += static_cast<std::int32_t>(gem);
    SelectPuzzleItemList = std::move(kept);
}

void TakeOverChecker::checkSupport(PuzzleType puzzleType, const std::string& stagemapId,
                                   const std::string& charaCardId, std::int32_t freeSupportCount) {
    SupportSettingsData.reset();
    SupportData* stored =
        PuzzleSupportSettingsHolder::GetSupportData(puzzleType, stagemapId, charaCardId);
    if (!stored) {
        return;
    }
    // A copy is priced: the stored support keeps its price for a check with no free use left.
    SupportData priced = *stored;
    // One remaining free use is enough to set the price to 0, so a support stored at 200 coins
    // adds nothing to the total.
    if (freeSupportCount > 0) {
        priced.coin = 0;
    }
    TotalNeedCoin += priced.coin;
    SupportSettingsData = priced;
}

}  // namespace Zavel::Scenes::Common::PuzzleSetup
