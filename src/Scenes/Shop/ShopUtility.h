#pragma once

#include "Common/Network/Http/Protocol/Data/ItemType.h"
#include "Common/Network/Http/Protocol/Data/ShopItemData.h"
#include "Common/Network/Http/Protocol/ShopListRequest.h"

namespace Zavel::Scenes::Shop::ShopUtility {

// The item ids of paid and free gems.
inline constexpr const char* PaidFuboGemItemId = "fubo_gem_paid";
inline constexpr const char* FreeFuboGemItemId = "fubo_gem";

// A trade shop's title; throws std::invalid_argument for a shop type it has none for.
const char* GetShopTitleTextMessageId(
    Zavel::Common::Network::Http::Protocol::ShopListRequest::ShopType shopType);
// A quantity with its unit, the quantity as {0}; throws std::invalid_argument for an item type
// it has no unit for.
const char* GetItemQtySuffixMessageId(
    Zavel::Common::Network::Http::Protocol::Data::ItemType itemType);

// Why the trade shop can neither show nor make a trade of the server's list (its items missing,
// its price not in gems, what it gives neither coins nor hearts, a bonus of another item), or
// null for a trade it can.
const char* TradeFault(const Zavel::Common::Network::Http::Protocol::Data::ShopItemData& trade);

}  // namespace Zavel::Scenes::Shop::ShopUtility
