/*
 * Reads the paid currency ids from the shared display item data afresh on each call, so a caller
 * that got none gets the id once that data is there.
 */
#include "Scenes/Gacha/Data/GachaPaidItemIds.h"

#include "Common/Data/GlobalDataManager.h"

namespace Zavel::Scenes::Gacha::Data {

using Zavel::Common::Data::GlobalDataManager;

std::optional<std::string> PaidCoinItemId() {
    const auto& items = GlobalDataManager::Instance().GetDisplayItemDatas();
    if (!items) {
        return std::nullopt;
    }
    return items->fuboCurrency.coin.paid.itemId;
}

std::optional<std::string> PaidGemItemId() {
    const auto& items = GlobalDataManager::Instance().GetDisplayItemDatas();
    if (!items) {
        return std::nullopt;
    }
    return items->fuboCurrency.gem.paid.itemId;
}

}  // namespace Zavel::Scenes::Gacha::Data
