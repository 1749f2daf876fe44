#pragma once

#include <cstdint>
#include <functional>

#include "Common/Network/Http/Protocol/Data/ItemType.h"

namespace Zavel::Scenes::Common::PuzzleSetup {

// The coins and gems the current setup choice commits. A change the player's balance cannot
// cover is refused with a dialog that offers the matching shop.
class PuzzleCostMoneyChecker {
public:
    using ItemType = Zavel::Common::Network::Http::Protocol::Data::ItemType;

    // moneyQty is signed: a negative amount gives an item back. The new total is checked even
    // then, so giving back is refused once the balance fell below the reduced total.
    void AddBuyItem(ItemType itemType, std::int32_t moneyQty,
                    const std::function<void()>& onSucces);
    void Reset();

    std::int32_t TotalNeedCoin() const { return totalNeedCoin; }
    std::int32_t TotalNeedGem() const { return totalNeedGem; }
    void SetTotalNeedCoin(std::int32_t value) { totalNeedCoin = value; }
    void SetTotalNeedGem(std::int32_t value) { totalNeedGem = value; }

private:
    std::int32_t totalNeedCoin = 0;
    std::int32_t totalNeedGem = 0;
};

}  // namespace Zavel::Scenes::Common::PuzzleSetup
