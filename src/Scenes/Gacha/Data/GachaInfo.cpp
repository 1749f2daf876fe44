/*
 * Holds the gacha list, the same records grouped by type, and the player's item map, and works out
 * how much of a paying item the player has. The grouped map stores copies, so makeGachaMap must
 * run after each change to gachaList or the two disagree.
 */
#include "Scenes/Gacha/Data/GachaInfo.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "Common/Network/Http/Protocol/GachaListResponse.h"
#include "Common/User/UserManager.h"
#include "Scenes/Gacha/Data/GachaPaidItemIds.h"

namespace Zavel::Scenes::Gacha::Data {

using Zavel::Common::Network::Http::Protocol::Data::ItemType;

namespace {

// Holdings are 64-bit; a count past 32 bits is the largest count, never a wrapped one.
std::int32_t SaturatedCount(std::int64_t qty) {
    // Negative holdings become 0, and 3,000,000,000 becomes 2,147,483,647.
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(qty, 0, std::numeric_limits<std::int32_t>::max()));
}

std::int32_t SaturatedSum(std::int64_t free, std::int64_t paid) {
    std::int64_t sum = 0;
    // The builtin reports overflow of the 64-bit sum itself, so sum is read only when it is valid.
    return __builtin_add_overflow(free, paid, &sum) ? std::numeric_limits<std::int32_t>::max()
                                                    : SaturatedCount(sum);
}

}  // namespace

GachaInfo::GachaInfo(const Zavel::Common::Network::Http::Protocol::GachaListResponse& response) {
    Setup(response.gachaList.value_or(std::vector<GachaRecord>{}), response.itemMap);
}

void GachaInfo::Setup(std::vector<GachaRecord> list, std::optional<ItemMap> items) {
    gachaList = std::move(list);
    itemMap = std::move(items);
    makeGachaMap();
}

std::int32_t GachaInfo::GetOwnItemQuantity(const PaymentMethod& paymentMethod) const {
    if (paymentMethod.itemType == ItemType::coin || paymentMethod.itemType == ItemType::gem) {
        const auto user = Zavel::Common::User::UserManager::Instance().UserData();
        if (!user) {
            // Without user data the player counts as holding nothing.
            return 0;
        }
        if (paymentMethod.itemType == ItemType::coin) {
            const auto paid = PaidCoinItemId();
            // With 300 free and 200 paid coins, the paid coin's id gives 200 and any other coin id
            // gives 500. While the paid id is unknown, the sum is used.
            return paid && paymentMethod.itemId == *paid
                       ? SaturatedCount(user->PaidFuboCoin())
                       : SaturatedSum(user->FreeFuboCoin(), user->PaidFuboCoin());
        }
        const auto paid = PaidGemItemId();
        return paid && paymentMethod.itemId == *paid
                   ? SaturatedCount(user->PaidFuboGem())
                   : SaturatedSum(user->FreeFuboGem(), user->PaidFuboGem());
    }
    if (!itemMap) {
        return 0;
    }
    const auto* item = itemMap->Find(paymentMethod.itemId);
    // An item missing from the map counts as 0 held.
    return item ? item->qty : 0;
}

void GachaInfo::MergeGachaData(const std::optional<GachaRecord>& data,
                               std::optional<ItemMap> items) {
    if (data) {
        const auto found =
            std::find_if(gachaList.begin(), gachaList.end(),
                         [&](const GachaRecord& g) { return g.gachaId == data->gachaId; });
        // A record whose id is not in the list is ignored, not added.
        if (found != gachaList.end()) {
            *found = *data;
        }
        makeGachaMap();
    }
    // Replaced even when no map came, after which quantities looked up in it are 0.
    itemMap = std::move(items);
}

void GachaInfo::makeGachaMap() {
    // Cleared first, or a rebuild would append each record a second time. Within a type, records
    // keep their list order.
    gachaMap.clear();
    for (const GachaRecord& gacha : gachaList) {
        gachaMap[gacha.type].push_back(gacha);
    }
}

}  // namespace Zavel::Scenes::Gacha::Data
